/*
 * Writes one configured animator parameter from the state callbacks. Each callback tests its own
 * context flag and, when it is set, hands over to SetParam, which picks the animator call by
 * parameter type. The name's hash is worked out on first use and kept for later writes.
 */
#include "studio/components/set_parameter.h"

#include <utility>

namespace Tarnwick::Components::Runtime {

void SetParameter::Describe(::Engine::TypeBuilder<SetParameter>& t) {
    t.Field("_setContext", &SetParameter::_setContext).SerializeField();
    t.Field("_parameterType", &SetParameter::_parameterType).SerializeField();
    t.Field("_parameterName", &SetParameter::_parameterName).SerializeField();
    t.Field("_floatValue", &SetParameter::_floatValue).SerializeField();
    t.Field("_intValue", &SetParameter::_intValue).SerializeField();
    t.Field("_boolValue", &SetParameter::_boolValue).SerializeField();
    t.Field("_resetTrigger", &SetParameter::_resetTrigger).SerializeField();
}

void SetParameter::set_ParameterName(std::string value) {
    _parameterName = std::move(value);
    _hashed = false;
}

int SetParameter::ParamHash() const {
    // The name is compared as well as the flag, because loading fills _parameterName without
    // passing through set_ParameterName. The cache is mutable so that the const SetParam can
    // refresh it.
    if (!_hashed || _hashedName != _parameterName) {
        _paramHash = ::Engine::Animator::StringToHash(_parameterName);
        _hashedName = _parameterName;
        _hashed = true;
    }
    return _paramHash;
}

bool SetParameter::Has(SetContext flag) const {
    // Flags combine as bits: a context of 6 holds enter (2) and exit (4), so 6 & 8 is 0 and a move
    // does nothing. A context of None matches no callback.
    return (static_cast<std::int32_t>(_setContext) & static_cast<std::int32_t>(flag)) != 0;
}

void SetParameter::SetParam(::Engine::Animator& animator) const {
    switch (_parameterType) {
        case ParameterType::Float:
            animator.SetFloat(ParamHash(), _floatValue);
            break;
        case ParameterType::Int:
            animator.SetInteger(ParamHash(), _intValue);
            break;
        case ParameterType::Bool:
            animator.SetBool(ParamHash(), _boolValue);
            break;
        case ParameterType::Trigger:
            // A trigger has no value to write, so this flag chooses between clearing and firing
            // it.
            if (_resetTrigger)
                animator.ResetTrigger(ParamHash());
            else
                animator.SetTrigger(ParamHash());
            break;
        default:
            break;  // other kinds do nothing
    }
}

void SetParameter::OnStateEnter(::Engine::Animator& animator, const ::Engine::AnimatorStateInfo&, int) {
    if (Has(SetContext::OnStateEnter)) SetParam(animator);
}

void SetParameter::OnStateExit(::Engine::Animator& animator, const ::Engine::AnimatorStateInfo&, int) {
    if (Has(SetContext::OnStateExit)) SetParam(animator);
}

void SetParameter::OnStateMove(::Engine::Animator& animator, const ::Engine::AnimatorStateInfo&, int) {
    if (Has(SetContext::OnStateMove)) SetParam(animator);
}

}  // namespace Tarnwick::Components::Runtime
