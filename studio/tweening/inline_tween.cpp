/*
 * Describes the stored fields of a designer's tween, and copies and filters such records.
 */
#include "studio/tweening/inline_tween.h"

namespace Tarnwick::Tweening::Runtime {

void InlineTween::Describe(::Engine::TypeBuilder<InlineTween>& t) {
    t.Serializable().ValueType();
    t.Field("_enabledInSequence", &InlineTween::_enabledInSequence).SerializeField();
    t.Field("_baseData", &InlineTween::_baseData).SerializeField();
    t.Field("_tweenModules", &InlineTween::_tweenModules).SerializeField();
}

InlineTween InlineTween::CopyOf(const InlineTween& other) {
    InlineTween copy(other._baseData);
    copy._enabledInSequence = true;
    // Empty module entries stay in the copy as null, so module positions match the source.
    for (const auto& module : other._tweenModules)
        copy._tweenModules.push_back(module ? module->Copy() : nullptr);
    return copy;
}

// Unlike CopyOf, this copies only the pointers: the returned records share their module instances
// with the input.
std::vector<InlineTween> InlineTween::GetEnabled(const std::vector<InlineTween>& tweens) {
    std::vector<InlineTween> out;
    for (const InlineTween& t : tweens)
        if (t._enabledInSequence) out.push_back(t);
    return out;
}

}  // namespace Tarnwick::Tweening::Runtime
