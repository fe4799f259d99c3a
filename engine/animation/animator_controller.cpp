#include "engine/animation/animator_controller.h"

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
}

void RuntimeAnimatorController::Describe(TypeBuilder<RuntimeAnimatorController>& t) {
    t.Field("parameters", &RuntimeAnimatorController::parameters).Public();
    t.Field("states", &RuntimeAnimatorController::states).Public();
    t.Field("defaultState", &RuntimeAnimatorController::defaultState).Public();
}

const AnimatorState* RuntimeAnimatorController::FindState(std::string_view stateName) const {
    for (const AnimatorState& s : states)
        if (s.name == stateName) return &s;
    return nullptr;
}

const AnimatorState* RuntimeAnimatorController::DefaultState() const {
    if (const AnimatorState* named = FindState(defaultState)) return named;
    return states.empty() ? nullptr : &states.front();
}

}  // namespace Engine
