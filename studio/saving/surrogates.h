#pragma once
// The save format's value surrogates under the save library's names: each knows its target type and
// writes and reads the members the engine's surrogate of that type does ("x", "y", "z"[, "w"]).
#include <memory>

#include "engine/serialization/standard_surrogates.h"
#include "engine/serialization/surrogate.h"

namespace Tarnwick::Saving::Runtime {

class SurrogateBase : public ::Engine::ISurrogate {
public:
    virtual const ::Engine::Type* TargetType() const = 0;
};

template <class Target, class EngineSurrogate>
class ValueSurrogate : public SurrogateBase {
public:
    const ::Engine::Type* TargetType() const override { return ::Engine::TypeOf<Target>(); }
    void GetObjectData(const ::Engine::Boxed& obj, ::Engine::SerializationInfo& info) const override {
        _impl.GetObjectData(obj, info);
    }
    ::Engine::Boxed SetObjectData(::Engine::SerializationInfo& info) const override {
        return _impl.SetObjectData(info);
    }

private:
    EngineSurrogate _impl;
};

using Vector3Surrogate = ValueSurrogate<::Engine::Vector3, ::Engine::Vector3Surrogate>;
using Vector3IntSurrogate = ValueSurrogate<::Engine::Vector3Int, ::Engine::Vector3IntSurrogate>;
using QuaternionSurrogate = ValueSurrogate<::Engine::Quaternion, ::Engine::QuaternionSurrogate>;

// Registers a surrogate for its target type.
inline void AddSurrogate(::Engine::BinaryFormatter& formatter, std::shared_ptr<SurrogateBase> surrogate) {
    const ::Engine::Type* target = surrogate->TargetType();
    formatter.SetSurrogate(target, std::move(surrogate));
}

}  // namespace Tarnwick::Saving::Runtime
