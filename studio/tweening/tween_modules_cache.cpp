/*
 * Turns described tweens into reusable templates and builds tweens from them. Init records each
 * module with the blackboard bindings of its type, and CreateTween then copies, binds and adds the
 * modules one by one. FromSequence does the same for whole lists.
 */
#include "studio/tweening/tween_modules_cache.h"

#include "studio/tweening/tween_object.h"

namespace Tarnwick::Tweening::Runtime {

TweenModulesCache::TweenModulesCache(const ::Engine::Ref<TweenObject>& tweenObject) {
    // Without an object _usages stays empty, and CreateTween then returns a tween with no modules
    // added.
    if (tweenObject) Init(tweenObject->inlineTween());
}

void TweenModulesCache::Init(const InlineTween& inlineTween) {
    _usages.clear();
    for (const auto& module : inlineTween._tweenModules) {
        if (!module) continue;  // an unresolved module type loads as none
        // Shares the module with the inline tween instead of copying it, so a later change to that
        // module shows in tweens created afterwards.
        ModuleUsage usage{module, {}};
        for (const BlackboardUsage& b : Blackboard::GetUsages(module->GetType()))
            usage.blackboardUsages.push_back(b);
        _usages.push_back(std::move(usage));
    }
}

TweenHandle TweenModulesCache::CreateTween(const BaseTweenData& data, const Blackboard& blackboard) const {
    TweenHandle handle = Tween::Create(data);
    for (const ModuleUsage& usage : _usages) {
        std::shared_ptr<ITweenModule> copy = usage.module->CopyPooled();
        try {
            // Bindings go in before AddModule, because a module captures its target's start state
            // when it is added and needs the bound values by then.
            for (const BlackboardUsage& binding : usage.blackboardUsages)
                Blackboard::Apply(binding, blackboard, *copy);
        } catch (...) {
            copy->Dispose();  // back to its pool; the tween releases the modules added so far
            throw;
        }
        handle.AddModule(std::move(copy));
    }
    return handle;
}

std::vector<TweenModulesCache> TweenModulesCache::FromSequence(
    const std::vector<::Engine::Ref<TweenObject>>& tweenObjects) {
    std::vector<TweenModulesCache> out;
    out.reserve(tweenObjects.size());
    // An absent object still adds an empty cache, so index 2 here matches index 2 of the input.
    for (const auto& o : tweenObjects) out.emplace_back(o);
    return out;
}

std::vector<TweenModulesCache> TweenModulesCache::FromSequence(const std::vector<InlineTween>& inlineTweens) {
    std::vector<TweenModulesCache> out;
    out.reserve(inlineTweens.size());
    for (const auto& t : inlineTweens) out.emplace_back(t);
    return out;
}

}  // namespace Tarnwick::Tweening::Runtime
