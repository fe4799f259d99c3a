/*
 * Holds the lookups the animator uses on a controller, and the override controller that swaps
 * clips without touching states. An override controller copies its base's parameters and states,
 * then keeps a map from each of the base's clips to a replacement. States keep naming the original
 * clips; the swap happens in Resolve at play time, so changing the map affects a state already
 * playing.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>

namespace Engine {

void StateMachineBehaviour::Describe(TypeBuilder<StateMachineBehaviour>&) {}

void AnimatorControllerParameter::Describe(TypeBuilder<AnimatorControllerParameter>& t) {
    t.Field("name", &AnimatorControllerParameter::name).Public();
    t.Field("type", &AnimatorControllerParameter::type).Public();
    t.Field("defaultFloat", &AnimatorControllerParameter::defaultFloat).Public();
    t.Field("defaultInt", &AnimatorControllerParameter::defaultInt).Public();
    t.Field("defaultBool", &AnimatorControllerParameter::defaultBool).Public();
}

void AnimatorState::Describe(TypeBuilder<AnimatorState>& t) {
    t.Field("name", &AnimatorState::name).Public();
    t.Field("length", &AnimatorState::length).Public();
    t.Field("speed", &AnimatorState::speed).Public();
    t.Field("behaviours", &AnimatorState::behaviours).Public();
    t.Field("motion", &AnimatorState::motion).Public();
    t.Field("transitions", &AnimatorState::transitions).Public();
}

void AnimatorCondition::Describe(TypeBuilder<AnimatorCondition>& t) {
    t.Field("mode", &AnimatorCondition::mode).Public();
    t.Field("parameter", &AnimatorCondition::parameter).Public();
    t.Field("threshold", &AnimatorCondition::threshold).Public();
}

void AnimatorStateTransition::Describe(TypeBuilder<AnimatorStateTransition>& t) {
    t.Field("destinationState", &AnimatorStateTransition::destinationState).Public();
    t.Field("hasExitTime", &AnimatorStateTransition::hasExitTime).Public();
    t.Field("exitTime", &AnimatorStateTransition::exitTime).Public();
    t.Field("conditions", &AnimatorStateTransition::conditions).Public();
}

void AnimatorOverrideController::Describe(TypeBuilder<AnimatorOverrideController>&) {}

// The copies are taken once: later edits to the base are not seen until it is assigned again.
// Clearing comes before the null check, so a null base leaves an empty controller.
void AnimatorOverrideController::set_runtimeAnimatorController(Ref<RuntimeAnimatorController> base) {
    _base = std::move(base);
    _overrides.clear();
    parameters.clear();
    states.clear();
    defaultState.clear();
    if (!_base) return;
    parameters = _base->parameters;
    states = _base->states;
    defaultState = _base->defaultState;
    // These pairs fix which originals Set will accept.
    for (const Ref<AnimationClip>& clip : _base->animationClips()) _overrides.emplace_back(clip, clip);
}

// Applied in order, so for a repeated original the last pair wins; clips not listed keep their
// current replacement.
void AnimatorOverrideController::ApplyOverrides(const std::vector<Override>& overrides) {
    for (const Override& o : overrides) Set(o.first, o.second);
}

void AnimatorOverrideController::Set(const Ref<AnimationClip>& original, Ref<AnimationClip> replacement) {
    for (Override& o : _overrides)
        if (o.first == original) o.second = std::move(replacement);
}

// Empty both for a clip the base does not use and for one mapped to nothing.
Ref<AnimationClip> AnimatorOverrideController::Get(const Ref<AnimationClip>& original) const {
    for (const Override& o : _overrides)
        if (o.first == original) return o.second;
    return {};
}

// Falls back to the original when there is no replacement, so setting an empty one undoes an
// override. The map is applied once, not chained: with A to B and B to C, A plays B.
Ref<AnimationClip> AnimatorOverrideController::Resolve(const Ref<AnimationClip>& clip) const {
    const Ref<AnimationClip> replacement = Get(clip);
    return replacement ? replacement : clip;
}

std::vector<Ref<AnimationClip>> RuntimeAnimatorController::animationClips() const {
    std::vector<Ref<AnimationClip>> out;
    // States using walk, run, walk give walk, run; states without a clip add nothing.
    for (const AnimatorState& s : states)
        if (s.motion && std::find(out.begin(), out.end(), s.motion) == out.end()) out.push_back(s.motion);
    return out;
}

void RuntimeAnimatorController::Describe(TypeBuilder<RuntimeAnimatorController>& t) {
    t.Field("parameters", &RuntimeAnimatorController::parameters).Public();
    t.Field("states", &RuntimeAnimatorController::states).Public();
    t.Field("defaultState", &RuntimeAnimatorController::defaultState).Public();
}

// With duplicate names the first state wins. The pointer goes into states, which lets callers turn
// it into an index, and is valid only until that vector changes.
const AnimatorState* RuntimeAnimatorController::FindState(std::string_view stateName) const {
    for (const AnimatorState& s : states)
        if (s.name == stateName) return &s;
    return nullptr;
}

// Null only when there are no states at all.
const AnimatorState* RuntimeAnimatorController::DefaultState() const {
    if (const AnimatorState* named = FindState(defaultState)) return named;
    return states.empty() ? nullptr : &states.front();
}

}  // namespace Engine
