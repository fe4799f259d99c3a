/*
 * Describes the record to the engine's type builder as a value type whose three strings are public
 * fields under their own names.
 */
#include "studio/debug/serializable_method_info.h"

namespace Tarnwick::Core::Runtime::Debugging {

void SerializableMethodInfo::Describe(::Engine::TypeBuilder<SerializableMethodInfo>& t) {
    t.ValueType();
    t.Field("assembly", &SerializableMethodInfo::assembly).Public();
    t.Field("type", &SerializableMethodInfo::type).Public();
    t.Field("method", &SerializableMethodInfo::method).Public();
}

}  // namespace Tarnwick::Core::Runtime::Debugging
