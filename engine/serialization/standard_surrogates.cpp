/*
 * Splits vectors and quaternions into named components for writing and rebuilds them from those
 * names when reading. The names and component types used by GetObjectData must match those asked
 * for by SetObjectData, because a missing name or another type throws SerializationException.
 */
#include "engine/serialization/standard_surrogates.h"

#include "engine/core/type.h"

namespace Engine {

void Vector3Surrogate::GetObjectData(const Boxed& obj, SerializationInfo& info) const {
    Vector3 v = obj.Get<Vector3>();
    info.AddValue("x", v.x);
    info.AddValue("y", v.y);
    info.AddValue("z", v.z);
}

// Returns a new box instead of filling an existing one. C++ leaves the evaluation order of the
// three reads open, which does no harm because they go by name, not position.
Boxed Vector3Surrogate::SetObjectData(SerializationInfo& info) const {
    return Boxed::From(
        Vector3(info.GetValue<float>("x"), info.GetValue<float>("y"), info.GetValue<float>("z")));
}

void Vector3IntSurrogate::GetObjectData(const Boxed& obj, SerializationInfo& info) const {
    Vector3Int v = obj.Get<Vector3Int>();
    // The cast fixes the boxed type as Int32, which the exact-type read in SetObjectData relies
    // on.
    info.AddValue("x", static_cast<int32_t>(v.x));
    info.AddValue("y", static_cast<int32_t>(v.y));
    info.AddValue("z", static_cast<int32_t>(v.z));
}

Boxed Vector3IntSurrogate::SetObjectData(SerializationInfo& info) const {
    return Boxed::From(
        Vector3Int(info.GetValue<int32_t>("x"), info.GetValue<int32_t>("y"), info.GetValue<int32_t>("z")));
}

void QuaternionSurrogate::GetObjectData(const Boxed& obj, SerializationInfo& info) const {
    Quaternion q = obj.Get<Quaternion>();
    info.AddValue("x", q.x);
    info.AddValue("y", q.y);
    info.AddValue("z", q.z);
    info.AddValue("w", q.w);
}

Boxed QuaternionSurrogate::SetObjectData(SerializationInfo& info) const {
    return Boxed::From(Quaternion(info.GetValue<float>("x"), info.GetValue<float>("y"),
                                  info.GetValue<float>("z"), info.GetValue<float>("w")));
}

// Call this before reading or writing values of these types with the formatter. The surrogates
// hold no fields.
void AddStandardSurrogates(BinaryFormatter& formatter) {
    formatter.SetSurrogate(TypeOf<Vector3>(), std::make_shared<Vector3Surrogate>());
    formatter.SetSurrogate(TypeOf<Vector3Int>(), std::make_shared<Vector3IntSurrogate>());
    formatter.SetSurrogate(TypeOf<Quaternion>(), std::make_shared<QuaternionSurrogate>());
}

}  // namespace Engine
