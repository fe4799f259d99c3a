#pragma once
// Animator: runs one layer of a RuntimeAnimatorController: its parameters (float, int, bool,
// trigger; by name or by StringToHash id) and its current state, whose behaviours it calls.
//   Assigning a controller resets the parameters to the controller's defaults and restarts its
//   default state (entered at once on an active animator, else at its first pass).
//   Play(state) leaves the current state (OnStateExit) and enters the named one (OnStateEnter).
//   Each frame's pass advances the state's time by the scaled frame time × speed × state speed,
//   poses the object from the state's clip (through an override controller's map), sends the
//   clip events it crossed to every IAnimationEventReceiver on the object, takes the first
//   transition that holds, then calls OnStateUpdate and, with applyRootMotion, OnStateMove.
// A parameter the controller does not have, or of another kind, is not written or read (a warning
// is logged); reads then give 0 or false.
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/animator_culling_mode.h"
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"

namespace Engine {

namespace AnimatorText {
inline constexpr const char* NoParameter = "Animator does not have a {0} parameter with id {1}";
inline constexpr const char* NoState = "Animator has no state named \"{0}\"";
}  // namespace AnimatorText

class Animator : public ScriptBehaviour {
    ENGINE_TYPE(Animator, ScriptBehaviour, "Engine.Animator", "Engine")

public:
    static int StringToHash(std::string_view name);

    Ref<RuntimeAnimatorController> runtimeAnimatorController() const { return _controller; }
    void set_runtimeAnimatorController(Ref<RuntimeAnimatorController> controller);
    bool applyRootMotion() const { return _applyRootMotion; }
    void set_applyRootMotion(bool value) { _applyRootMotion = value; }
    float speed() const { return _speed; }
    void set_speed(float value) { _speed = value; }
    AnimatorCullingMode cullingMode() const { return _cullingMode; }
    void set_cullingMode(AnimatorCullingMode value) { _cullingMode = value; }

    // The rig node mapped to a humanoid bone, or nothing (also for values outside 0..54).
    Ref<Transform> GetBoneTransform(HumanoidBone bone) const;
    void SetBoneTransform(HumanoidBone bone, Ref<Transform> node);

    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    void SetInteger(int id, int value);
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    int GetInteger(int id) const;
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    void SetBool(int id, bool value);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    // Also reads a trigger's set state.
    bool GetBool(int id) const;
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    void SetTrigger(int id);
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }

    // Switches to the named state; an unknown name logs a warning and keeps the current state.
    void Play(std::string_view stateName);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;
    // The current state's name ("" before any).
    const std::string& CurrentStateName() const;

    // One pass of dt seconds (the frame's update calls it with the scaled frame time).
    void Pass(float dt);

    void Awake() override;

private:
    struct Value {
        int id = 0;
        AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };

    void Update() override;
    float StateLength(const AnimatorState& state) const;
    // Poses the object from the state's clip at `to`, fires the events crossed since `from`, then
    // takes the first transition that holds.
    void PlayClip(const AnimatorState& state, float from, float to);
    bool ConditionHolds(const AnimatorCondition& condition) const;
    void TryTransitions();
    Value* Find(int id, AnimatorControllerParameterType type);
    const Value* Find(int id, AnimatorControllerParameterType type) const;
    void ResetParameters();
    // The current state, looked up anew (the controller may have changed or gone).
    const AnimatorState* State() const;
    void Enter(int index);

    Ref<RuntimeAnimatorController> _controller;
    bool _applyRootMotion = false;
    float _speed = 1.0f;
    AnimatorCullingMode _cullingMode = AnimatorCullingMode::AlwaysAnimate;
    std::vector<Ref<Transform>> _humanBones;  // by bone number; shorter when the last ones are unmapped
    std::vector<Value> _values;
    int _stateIndex = -1;
    bool _needsDefaultState = false;
    float _stateTime = 0.0f;
};

}  // namespace Engine
