#pragma once
// SetParameter: an animator-state behaviour that writes one animator parameter when its state is
// entered, left or moved (root-motion step), as its context flags say.
#include <cstdint>
#include <string>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/state_machine_behaviour.h"
#include "engine/core/enum_type.h"

namespace Tarnwick::Components::Runtime {

class SetParameter : public ::Engine::StateMachineBehaviour {
    ENGINE_RECORD_POLY(SetParameter, ::Engine::StateMachineBehaviour,
                       "Tarnwick.Components.Runtime.SetParameter", "Tarnwick.Components.Runtime")

public:
    enum class SetContext : std::int32_t { None = 0, OnStateEnter = 2, OnStateExit = 4, OnStateMove = 8 };
    using ParameterType = ::Engine::AnimatorControllerParameterType;

    SetContext Context() const { return _setContext; }
    void set_Context(SetContext value) { _setContext = value; }
    ParameterType GetParameterType() const { return _parameterType; }
    void set_ParameterType(ParameterType value) { _parameterType = value; }
    const std::string& ParameterName() const { return _parameterName; }
    void set_ParameterName(std::string value);
    void set_FloatValue(float value) { _floatValue = value; }
    void set_IntValue(int value) { _intValue = value; }
    void set_BoolValue(bool value) { _boolValue = value; }
    void set_ResetTrigger(bool value) { _resetTrigger = value; }
    // The animator's hash of the parameter name.
    int ParamHash() const;

    void SetParam(::Engine::Animator& animator) const;

    void OnStateEnter(::Engine::Animator& animator, const ::Engine::AnimatorStateInfo&, int) override;
    void OnStateExit(::Engine::Animator& animator, const ::Engine::AnimatorStateInfo&, int) override;
    void OnStateMove(::Engine::Animator& animator, const ::Engine::AnimatorStateInfo&, int) override;

private:
    bool Has(SetContext flag) const;

    SetContext _setContext = SetContext::None;
    ParameterType _parameterType = ParameterType::Bool;
    std::string _parameterName;
    float _floatValue = 0.0f;
    int _intValue = 0;
    bool _boolValue = false;
    bool _resetTrigger = false;
    // Computed from the name when first needed (the name arrives after construction when loaded).
    mutable int _paramHash = 0;
    mutable std::string _hashedName;
    mutable bool _hashed = false;
};

ENGINE_FLAGS_ENUM(SetParameter::SetContext, "Tarnwick.Components.Runtime.SetParameter+SetContext",
                  "Tarnwick.Components.Runtime", None, OnStateEnter, OnStateExit, OnStateMove)

}  // namespace Tarnwick::Components::Runtime
