#pragma once
// VirtualCamera: a camera follower. After every per-frame update it moves to Follow's position plus
// offset and turns to look at LookAt (each only when set); the main camera then takes the pose of
// the live (enabled) virtual camera with the highest priority, the latest enabled winning ties.
// When another camera goes live, the main camera blends from its pose at that moment to the new
// camera's over the new camera's blend time (smoothed, on game time); a blend time of 0 cuts.
// There is no damping while one camera stays live.
#include <vector>

#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/transform.h"

namespace Engine {

class VirtualCamera : public ScriptBehaviour {
    ENGINE_TYPE(VirtualCamera, ScriptBehaviour, "Engine.VirtualCamera", "Engine")

public:
    const Ref<Transform>& Follow() const { return _follow; }
    void set_Follow(Ref<Transform> value) { _follow = std::move(value); }
    const Ref<Transform>& LookAt() const { return _lookAt; }
    void set_LookAt(Ref<Transform> value) { _lookAt = std::move(value); }
    int priority() const { return _priority; }
    void set_priority(int value) { _priority = value; }
    Vector3 offset() const { return _offset; }
    void set_offset(Vector3 value) { _offset = value; }
    float blendTime() const { return _blendTime; }
    void set_blendTime(float seconds) { _blendTime = seconds; }

    // The live virtual camera the main camera follows; none when there is none.
    static Ref<VirtualCamera> Live();

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    Ref<Transform> _follow;
    Ref<Transform> _lookAt;
    int _priority = 10;
    Vector3 _offset;
    float _blendTime = 0.0f;
};

}  // namespace Engine
