#pragma once
// A type binder: maps the (library, type name) pair a stream names to a type while reading.
// nullptr leaves the pair to the registry lookup.
#include <string>

#include "engine/core/type_core.h"

namespace Engine {

class IBinder {
public:
    virtual ~IBinder() = default;
    virtual const Type* BindToType(const std::string& library, const std::string& typeName) = 0;
};

}  // namespace Engine
