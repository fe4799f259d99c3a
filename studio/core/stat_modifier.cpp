/*
 * Describes value, type and order as fields; source, a bare pointer used for identity, is left
 * out.
 */
#include "studio/core/stat_modifier.h"

namespace Tarnwick::Common::Runtime {

void StatModifier::Describe(::Engine::TypeBuilder<StatModifier>& t) {
    t.Field("value", &StatModifier::value).Public();
    t.Field("type", &StatModifier::type).Public();
    t.Field("order", &StatModifier::order).Public();
}

}  // namespace Tarnwick::Common::Runtime
