#pragma once
// TweenModulesCache: the template modules of one described tween with their blackboard bindings,
// taken once (reflection happens here, not per play). Each CreateTween gives the tween fresh pooled
// copies of the templates carrying the blackboard's current slot values; the templates never change.
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "studio/tweening/blackboard.h"
#include "studio/tweening/inline_tween.h"
#include "studio/tweening/tween_handle.h"

namespace Tarnwick::Tweening::Runtime {

class TweenObject;

class TweenModulesCache {
public:
    struct ModuleUsage {
        std::shared_ptr<ITweenModule> module;
        std::vector<BlackboardUsage> blackboardUsages;
    };

    TweenModulesCache() = default;
    // An absent object gives an empty cache.
    explicit TweenModulesCache(const ::Engine::Ref<TweenObject>& tweenObject);
    explicit TweenModulesCache(const InlineTween& inlineTween) { Init(inlineTween); }

    void Init(const InlineTween& inlineTween);
    // A new tween (not pushed) with bound copies of the modules, in cache order.
    TweenHandle CreateTween(const BaseTweenData& data, const Blackboard& blackboard) const;

    // One cache per element, in order (disabled inline tweens included, so indexes match).
    static std::vector<TweenModulesCache> FromSequence(
        const std::vector<::Engine::Ref<TweenObject>>& tweenObjects);
    static std::vector<TweenModulesCache> FromSequence(const std::vector<InlineTween>& inlineTweens);

    const std::vector<ModuleUsage>& Usages() const { return _usages; }

private:
    std::vector<ModuleUsage> _usages;
};

}  // namespace Tarnwick::Tweening::Runtime
