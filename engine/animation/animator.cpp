/*
 * Plays one controller state at a time, driven by Pass. A pass enters a pending default state,
 * advances the state time, poses the object, delivers clip events, tries transitions and then
 * updates the state's behaviours. Receivers and behaviours may call back in and change the state
 * or controller, so the code copies what it iterates over and looks the state up again after
 * callbacks. The state is held as an index into the controller's states, with -1 for none, and all
 * state changes run through Enter.
 */
#include "engine/animation/animator.h"

#include <cmath>
#include <utility>

#include "engine/core/debug.h"
#include "engine/core/text/format.h"
#include "engine/core/text/hash.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace Engine {

// These strings are the names under which the fields are serialized. Speed, parameter values and
// the playback position are not described here.
void Animator::Describe(TypeBuilder<Animator>& t) {
    t.Field("m_Controller", &Animator::_controller).SerializeField();
    t.Field("m_ApplyRootMotion", &Animator::_applyRootMotion).SerializeField();
    t.Field("m_CullingMode", &Animator::_cullingMode).SerializeField();
    t.Field("m_HumanBones", &Animator::_humanBones).SerializeField();
}

Ref<Transform> Animator::GetBoneTransform(HumanoidBone bone) const {
    const int i = static_cast<int>(bone);
    // The list may be shorter than the number of bones, so the check is against its real size; an
    // unmapped tail reads as empty.
    if (i < 0 || i >= static_cast<int>(_humanBones.size())) return {};
    return _humanBones[static_cast<std::size_t>(i)];
}

void Animator::SetBoneTransform(HumanoidBone bone, Ref<Transform> node) {
    const int i = static_cast<int>(bone);
    if (i < 0 || i >= HumanoidBoneCount) return;
    // Grows just far enough: setting bone 10 on an empty list makes 11 entries, the first ten of
    // them empty.
    if (i >= static_cast<int>(_humanBones.size())) _humanBones.resize(static_cast<std::size_t>(i) + 1);
    _humanBones[static_cast<std::size_t>(i)] = std::move(node);
}

int Animator::StringToHash(std::string_view name) {
    return HashIntern::Id(name);
}

// Puts parameters back to the controller's defaults, dropping values set earlier, and leaves
// entering the default state to the first pass.
void Animator::Awake() {
    ResetParameters();
    _needsDefaultState = true;
}

void Animator::set_runtimeAnimatorController(Ref<RuntimeAnimatorController> controller) {
    _controller = std::move(controller);
    // Cleared before Enter, so the old index is not applied to the new controller's states and no
    // OnStateExit is sent for the old state.
    _stateIndex = -1;
    ResetParameters();
    _needsDefaultState = true;
    if (IsLifecycleActive() && _controller) {
        _needsDefaultState = false;
        const AnimatorState* initial = _controller->DefaultState();
        // FindState and DefaultState return pointers into the states vector, so subtracting data()
        // gives the index.
        Enter(initial ? static_cast<int>(initial - _controller->states.data()) : -1);
    }
}

// Triggers start unset whatever their defaultBool says.
void Animator::ResetParameters() {
    _values.clear();
    if (!_controller) return;
    for (const AnimatorControllerParameter& p : _controller->parameters)
        _values.push_back(Value{StringToHash(p.name), p.type, p.defaultFloat, p.defaultInt,
                                p.type == AnimatorControllerParameterType::Trigger ? false : p.defaultBool});
}

Animator::Value* Animator::Find(int id, AnimatorControllerParameterType type) {
    // Casting const away is valid because this overload runs on a non-const animator, which owns
    // _values.
    return const_cast<Value*>(std::as_const(*this).Find(id, type));
}

// Both id and kind must match: asking for a Float named like an Int parameter logs the warning and
// gives null.
const Animator::Value* Animator::Find(int id, AnimatorControllerParameterType type) const {
    for (const Value& v : _values)
        if (v.id == id && v.type == type) return &v;
    Debug::LogWarning(Format(AnimatorText::NoParameter, Enum::ToString(type), id), this);
    return nullptr;
}

void Animator::SetFloat(int id, float value) {
    if (Value* v = Find(id, AnimatorControllerParameterType::Float)) v->f = value;
}
float Animator::GetFloat(int id) const {
    const Value* v = Find(id, AnimatorControllerParameterType::Float);
    return v ? v->f : 0.0f;
}
void Animator::SetInteger(int id, int value) {
    if (Value* v = Find(id, AnimatorControllerParameterType::Int)) v->i = value;
}
int Animator::GetInteger(int id) const {
    const Value* v = Find(id, AnimatorControllerParameterType::Int);
    return v ? v->i : 0;
}
void Animator::SetBool(int id, bool value) {
    if (Value* v = Find(id, AnimatorControllerParameterType::Bool)) v->b = value;
}
bool Animator::GetBool(int id) const {
    // Triggers are looked for first, without Find, so reading one does not log a missing Bool.
    for (const Value& v : _values)
        if (v.id == id && v.type == AnimatorControllerParameterType::Trigger) return v.b;
    const Value* v = Find(id, AnimatorControllerParameterType::Bool);
    return v && v->b;
}
void Animator::SetTrigger(int id) {
    if (Value* v = Find(id, AnimatorControllerParameterType::Trigger)) v->b = true;
}
void Animator::ResetTrigger(int id) {
    if (Value* v = Find(id, AnimatorControllerParameterType::Trigger)) v->b = false;
}

const AnimatorState* Animator::State() const {
    // The range is checked on each lookup because the controller's states can change while the
    // index is held.
    if (!_controller || _stateIndex < 0 || _stateIndex >= static_cast<int>(_controller->states.size()))
        return nullptr;
    return &_controller->states[static_cast<std::size_t>(_stateIndex)];
}

const std::string& Animator::CurrentStateName() const {
    // Static, so the returned reference stays valid when there is no state.
    static const std::string none;
    const AnimatorState* s = State();
    return s ? s->name : none;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    AnimatorStateInfo info;
    if (const AnimatorState* s = State()) {
        info.length = StateLength(*s);
        info.speed = s->speed;
        info.shortNameHash = StringToHash(s->name);
        // Not wrapped: 2.5 seconds into a one-second looping state gives 2.5. A zero length gives
        // 0 instead of dividing by it.
        info.normalizedTime = info.length > 0.0f ? _stateTime / info.length : 0.0f;
    }
    return info;
}

void Animator::Enter(int index) {
    // Behaviours may switch state again from their callbacks: re-read the state after each list.
    if (const AnimatorState* old = State()) {
        // The copied list keeps the behaviours alive if a callback changes the controller. The
        // info is taken before the index and time change, so OnStateExit sees the state being
        // left.
        const auto behaviours = old->behaviours;
        const AnimatorStateInfo info = GetCurrentAnimatorStateInfo(0);
        for (const auto& b : behaviours)
            if (b) b->OnStateExit(*this, info, 0);
    }
    _stateIndex = index;
    _stateTime = 0.0f;
    if (const AnimatorState* now = State()) {
        const auto behaviours = now->behaviours;
        const AnimatorStateInfo info = GetCurrentAnimatorStateInfo(0);
        for (const auto& b : behaviours)
            if (b) b->OnStateEnter(*this, info, 0);
    }
}

// Playing the current state again is a full restart: exit, time back to 0, enter.
void Animator::Play(std::string_view stateName) {
    _needsDefaultState = false;
    const AnimatorState* target = _controller ? _controller->FindState(stateName) : nullptr;
    if (!target) {
        Debug::LogWarning(Format(AnimatorText::NoState, std::string(stateName)), this);
        return;
    }
    Enter(static_cast<int>(target - _controller->states.data()));
}

void Animator::Pass(float dt) {
    if (!_controller) return;
    // Culled completely, the animator stands still: no time, events or transitions, and a pending
    // default state stays pending.
    if (!_isVisible && _cullingMode == AnimatorCullingMode::CullCompletely) return;
    if (_needsDefaultState) {
        _needsDefaultState = false;
        const AnimatorState* initial = _controller->DefaultState();
        Enter(initial ? static_cast<int>(initial - _controller->states.data()) : -1);
    }
    const AnimatorState* s = State();
    if (!s) return;
    const float before = _stateTime;
    // A non-finite dt leaves the time alone but the pass goes on. With dt 0.5, animator speed 2
    // and state speed 0.5 the state advances by 0.5.
    if (std::isfinite(dt)) _stateTime += dt * _speed * s->speed;
    const int index = _stateIndex;
    PlayClip(*s, before, _stateTime);
    // State() is read again because a receiver may have replaced the controller and left s
    // dangling. After a switch, the new state gets its first OnStateUpdate on a later pass.
    if (_stateIndex != index || !(s = State())) return;  // a receiver switched state
    const auto behaviours = s->behaviours;
    const AnimatorStateInfo info = GetCurrentAnimatorStateInfo(0);
    for (const auto& b : behaviours)
        if (b) b->OnStateUpdate(*this, info, 0);
    if (_applyRootMotion)
        for (const auto& b : behaviours)
            if (b) b->OnStateMove(*this, info, 0);
}

float Animator::StateLength(const AnimatorState& state) const {
    if (state.motion && _controller) {
        // Resolving first means an overridden state reports the replacement clip's length, which
        // also sets the scale of exit times.
        const Ref<AnimationClip> clip = _controller->Resolve(state.motion);
        if (clip) return clip->length;
    }
    return state.length;
}

void Animator::PlayClip(const AnimatorState& state, float from, float to) {
    const Ref<AnimationClip> clip = state.motion ? _controller->Resolve(state.motion) : Ref<AnimationClip>();
    if (clip) {
        // Only the pose time is wrapped: 0.6 in a half-second clip samples 0.1. EventsBetween gets
        // the unwrapped times so it can see a loop boundary. The length check avoids fmod by zero,
        // which gives NaN.
        const float at = clip->loop && clip->length > 0.0f ? std::fmod(to, clip->length) : to;
        // Hidden objects skip posing unless set to AlwaysAnimate, but events and transitions below
        // still run.
        if (_isVisible || _cullingMode == AnimatorCullingMode::AlwaysAnimate)
            clip->SampleAnimation(*gameObject(), at);
        const int index = _stateIndex;
        for (const AnimationEvent* e : clip->EventsBetween(from, to)) {
            const AnimationEvent copy = *e;  // a receiver may change the controller
            for (const auto& receiver : GetComponents<IAnimationEventReceiver>())
                if (receiver) receiver->ReceiveAnimationEvent(copy);
            // After a switch the remaining events belong to a state no longer playing, so they are
            // dropped and no transition is tried.
            if (_stateIndex != index) return;
        }
    }
    // Also reached by states without a clip, which can therefore still transition.
    TryTransitions();
}

bool Animator::ConditionHolds(const AnimatorCondition& c) const {
    const int id = StringToHash(c.parameter);
    for (const Value& v : _values) {
        if (v.id != id) continue;
        // Int values are compared as floats with the threshold; If and IfNot use only the bool
        // field, which triggers share.
        const float number = v.type == AnimatorControllerParameterType::Int ? static_cast<float>(v.i) : v.f;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                return v.b;
            case AnimatorConditionMode::IfNot:
                return !v.b;
            case AnimatorConditionMode::Greater:
                return number > c.threshold;
            case AnimatorConditionMode::Less:
                return number < c.threshold;
            case AnimatorConditionMode::Equals:
                return number == c.threshold;
            case AnimatorConditionMode::NotEqual:
                return number != c.threshold;
        }
    }
    // An unknown parameter fails every mode, IfNot included, and logs nothing.
    return false;
}

void Animator::TryTransitions() {
    const AnimatorState* s = State();
    if (!s) return;
    const AnimatorStateInfo info = GetCurrentAnimatorStateInfo(0);
    for (const AnimatorStateTransition& t : s->transitions) {
        // With length 2 and exitTime 0.75 this passes from 1.5 seconds on. Since normalizedTime
        // keeps growing, a looping state stays past its exit time in later laps.
        if (t.hasExitTime && info.normalizedTime < t.exitTime) continue;
        // With neither an exit time nor a condition there is nothing to wait for, so such a
        // transition is never taken.
        if (!t.hasExitTime && t.conditions.empty()) continue;
        bool holds = true;
        for (const AnimatorCondition& c : t.conditions) holds = holds && ConditionHolds(c);
        if (!holds) continue;
        // Triggers are cleared only once all conditions hold, so a transition that fails leaves
        // them set for a later one. Clearing comes before Enter, so the callbacks there already
        // see them used up.
        for (const AnimatorCondition& c : t.conditions)
            for (Value& v : _values)
                if (v.id == StringToHash(c.parameter) && v.type == AnimatorControllerParameterType::Trigger)
                    v.b = false;
        const AnimatorState* target = _controller->FindState(t.destinationState);
        if (!target) {
            Debug::LogWarning(Format(AnimatorText::NoState, t.destinationState), this);
            return;
        }
        Enter(static_cast<int>(target - _controller->states.data()));
        // Stops at the first match, and must not continue the loop: callbacks inside Enter may
        // have changed the transitions being walked.
        return;
    }
}

void Animator::Update() {
    Pass(Time::deltaTime());
}

}  // namespace Engine
