#pragma once
// RuntimeAnimatorController: an asset with the parameters (name, kind, default) and the states
// (name, length, speed, behaviours) of one layer; the default state is the one named
// defaultState, or the first state when that names none.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/config_asset.h"
#include "engine/core/enum_type.h"
#include "engine/animation/state_machine_behaviour.h"

namespace Engine {

enum class AnimatorControllerParameterType { Float = 0, Int = 1, Bool = 2, Trigger = 3 };
ENGINE_ENUM(AnimatorControllerParameterType, "Engine.AnimatorControllerParameterType", "Engine", Float, Int, Bool, Trigger)

struct AnimatorControllerParameter {
    ENGINE_RECORD(AnimatorControllerParameter, void, "Engine.AnimatorControllerParameter", "Engine")
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorState {
    ENGINE_RECORD(AnimatorState, void, "Engine.AnimatorState", "Engine")
    std::string name;
    float length = 1.0f;
    float speed = 1.0f;
    std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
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
};

}  // namespace Engine
