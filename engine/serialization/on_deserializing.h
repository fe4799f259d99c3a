#pragma once
// Marks a record's parameterless method as its before-deserialization hook: the formatter calls it
// on the zeroed record before filling the stream's members, base type's hooks first.
//   t.Method("SetDefaultValue", &AdaptableClass::SetDefaultValue).Attribute(OnDeserializing{});
namespace Engine {

struct OnDeserializing {};

}  // namespace Engine
