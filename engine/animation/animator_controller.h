#pragma once
// RuntimeAnimatorController: an asset with the parameters (name, kind, default) and the states
// (name, length, speed, behaviours, clip, transitions) of one layer; the default state is the one
// named defaultState, or the first state when that names none. A state with a clip takes the
// clip's length. A transition is taken when its exit time has passed (with hasExitTime) and all
// its conditions hold; the triggers it tests are then used up.
// AnimatorOverrideController: the states and parameters of another controller, each clip played
// through a replacement map (a clip maps to itself until overridden).
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/state_machine_behaviour.h"
#include "engine/core/config_asset.h"
#include "engine/core/enum_type.h"
#include "engine/core/ref.h"

namespace Engine {

enum class AnimatorControllerParameterType { Float = 0, Int = 1, Bool = 2, Trigger = 3 };
ENGINE_ENUM(AnimatorControllerParameterType, "Engine.AnimatorControllerParameterType", "Engine", Float, Int,
            Bool, Trigger)

struct AnimatorControllerParameter {
    ENGINE_RECORD(AnimatorControllerParameter, void, "Engine.AnimatorControllerParameter", "Engine")
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };
ENGINE_ENUM(AnimatorConditionMode, "Engine.AnimatorConditionMode", "Engine", If, IfNot, Greater, Less, Equals,
            NotEqual)

struct AnimatorCondition {
    ENGINE_RECORD(AnimatorCondition, void, "Engine.AnimatorCondition", "Engine")
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

struct AnimatorStateTransition {
    ENGINE_RECORD(AnimatorStateTransition, void, "Engine.AnimatorStateTransition", "Engine")
    std::string destinationState;
    bool hasExitTime = false;
    float exitTime = 1.0f;  // normalised
    std::vector<AnimatorCondition> conditions;
};

struct AnimatorState {
    ENGINE_RECORD(AnimatorState, void, "Engine.AnimatorState", "Engine")
    std::string name;
    float length = 1.0f;
    float speed = 1.0f;
    std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
    Ref<AnimationClip> motion;
    std::vector<AnimatorStateTransition> transitions;
};

class RuntimeAnimatorController : public ConfigAsset {
    ENGINE_TYPE(RuntimeAnimatorController, ConfigAsset, "Engine.RuntimeAnimatorController", "Engine")

public:
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorState> states;
    std::string defaultState;

    // The state of that name, or null.
    const AnimatorState* FindState(std::string_view stateName) const;
    const AnimatorState* DefaultState() const;
    // Every distinct clip of the states, in state order.
    std::vector<Ref<AnimationClip>> animationClips() const;
    // The clip played for a state's clip.
    virtual Ref<AnimationClip> Resolve(const Ref<AnimationClip>& clip) const { return clip; }
};

class AnimatorOverrideController : public RuntimeAnimatorController {
    ENGINE_TYPE(AnimatorOverrideController, RuntimeAnimatorController, "Engine.AnimatorOverrideController",
                "Engine")

public:
    using Override = std::pair<Ref<AnimationClip>, Ref<AnimationClip>>;

    Ref<RuntimeAnimatorController> runtimeAnimatorController() const { return _base; }
    // Takes the base's parameters, states and default state; drops every override.
    void set_runtimeAnimatorController(Ref<RuntimeAnimatorController> base);
    // (original, override) pairs; an original the base does not use is ignored.
    void ApplyOverrides(const std::vector<Override>& overrides);
    std::vector<Override> GetOverrides() const { return _overrides; }
    Ref<AnimationClip> Get(const Ref<AnimationClip>& original) const;
    void Set(const Ref<AnimationClip>& original, Ref<AnimationClip> replacement);
    Ref<AnimationClip> Resolve(const Ref<AnimationClip>& clip) const override;

private:
    Ref<RuntimeAnimatorController> _base;
    std::vector<Override> _overrides;  // one per clip of the base
};

}  // namespace Engine
