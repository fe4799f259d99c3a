#pragma once
// Object: base of everything the engine creates (scene objects, components, assets).
#include <string>

#include "engine/core/type.h"

namespace Engine {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    static const Type* StaticType();
    virtual const Type* GetType() const { return StaticType(); }
    static void Describe(TypeBuilder<Object>&) {}

    int GetInstanceID() const { return _instanceId; }
    const std::string& name() const { return _name; }
    void set_name(std::string name) { _name = std::move(name); }
    // name + " (" + full type name + ")" unless a class fixes its own text.
    virtual std::string ToString() const;

private:
    int _instanceId;
    std::string _name;
};

}  // namespace Engine
