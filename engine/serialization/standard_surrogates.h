#pragma once
// The save format's three value surrogates: Vector3 {x, y, z: Single}, Vector3Int {x, y, z: Int32}
// and Quaternion {x, y, z, w: Single}, written under the target type's name.
#include "engine/serialization/binary_formatter.h"
#include "engine/serialization/surrogate.h"

namespace Engine {

class Vector3Surrogate : public ISurrogate {
public:
    void GetObjectData(const Boxed& obj, SerializationInfo& info) const override;
    Boxed SetObjectData(SerializationInfo& info) const override;
};

class Vector3IntSurrogate : public ISurrogate {
public:
    void GetObjectData(const Boxed& obj, SerializationInfo& info) const override;
    Boxed SetObjectData(SerializationInfo& info) const override;
};

class QuaternionSurrogate : public ISurrogate {
public:
    void GetObjectData(const Boxed& obj, SerializationInfo& info) const override;
    Boxed SetObjectData(SerializationInfo& info) const override;
};

// Registers the three for their target types.
void AddStandardSurrogates(BinaryFormatter& formatter);

}  // namespace Engine
