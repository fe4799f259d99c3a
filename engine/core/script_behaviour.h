#pragma once
// ScriptBehaviour: base of the system's own components, with the engine's callbacks as virtual
// hooks (empty by default). Order and activation rules are in lifecycle.h.
//
// Per-frame hooks (FixedUpdate, Update, LateUpdate, OnGUI) are dispatched only to components whose
// class overrides them. These four hooks are private here, so an override cannot call the empty
// base version; the base version, when reached, withdraws the component (and every later object of
// the same dynamic class) from that phase's list. So a class opts in simply by overriding.
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/routine.h"

namespace Engine {

class Collider;
class Collision;

class ScriptBehaviour : public Behaviour {
    ENGINE_TYPE_PLAIN(ScriptBehaviour, Behaviour, "Engine.ScriptBehaviour", "Engine")

public:
    ScriptBehaviour() { _dispatchBits = kAllPhases; }
    ~ScriptBehaviour() override;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}
    virtual void OnValidate() {}

    virtual void OnBeforeTransformParentChanged() {}
    virtual void OnTransformParentChanged() {}
    virtual void OnTransformChildrenChanged() {}

    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(Collision&) {}
    virtual void OnCollisionStay(Collision&) {}
    virtual void OnCollisionExit(Collision&) {}
    virtual void OnJointBreak(float) {}
    virtual void OnParticleSystemStopped() {}
    virtual void OnParticleCollision(GameObject&) {}

    // Routines hosted by this behaviour; they stop when it is disabled or destroyed.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    bool HasStarted() const { return _started; }

    // Phase bits of the per-frame hooks.
    enum Phase : std::uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kOnGUI = 8, kAllPhases = 15 };

protected:
    void LifecycleAwake() override { Awake(); }
    void LifecycleEnable() override { OnEnable(); }
    void LifecycleDisable() override;
    void LifecycleDestroy() override;
    void LifecycleDestroyScheduled() override;

private:
    friend struct LifecycleAccess;

    virtual void FixedUpdate() { _dispatchBits &= static_cast<std::uint8_t>(~kFixedUpdate); }
    virtual void Update() { _dispatchBits &= static_cast<std::uint8_t>(~kUpdate); }
    virtual void LateUpdate() { _dispatchBits &= static_cast<std::uint8_t>(~kLateUpdate); }
    virtual void OnGUI() { _dispatchBits &= static_cast<std::uint8_t>(~kOnGUI); }

    // Sort key of the phase lists: execution order, then creation order.
    int _executionOrder = 0;
    bool _started = false;
    bool _startQueued = false;
    bool _registered = false;
};

}  // namespace Engine
