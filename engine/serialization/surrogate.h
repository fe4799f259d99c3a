#pragma once
// A serialization surrogate: writes a value of its target type as named members and builds a new
// value from them when reading. The formatter writes the members under the target type's name.
#include "engine/core/boxed.h"
#include "engine/serialization/serialization_info.h"

namespace Engine {

class ISurrogate {
public:
    virtual ~ISurrogate() = default;
    virtual void GetObjectData(const Boxed& obj, SerializationInfo& info) const = 0;
    virtual Boxed SetObjectData(SerializationInfo& info) const = 0;
};

}  // namespace Engine
