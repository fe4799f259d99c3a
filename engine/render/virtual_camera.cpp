/*
 * Chooses one live camera among the enabled ones and moves the main camera to its pose, blended or
 * at once. OnEnable and OnDisable keep the shared list; in LateUpdate each camera first places
 * itself, then only the live one writes to the main camera. The blend state is shared too, because
 * it must outlast the change from one virtual camera to another.
 */
#include "engine/render/virtual_camera.h"

#include <algorithm>

#include "engine/core/base/statics.h"
#include "engine/core/math/mathf.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"

namespace Engine {

namespace {
struct LiveCameras {
    std::vector<VirtualCamera*> enabled;  // in enable order
    // The camera the main camera last took its pose from, and the blend towards it.
    const VirtualCamera* last = nullptr;
    Vector3 fromPosition;
    Quaternion fromRotation;
    float blendElapsed = 0.0f, blendTime = 0.0f;
    void Reset() { *this = LiveCameras(); }
};
LiveCameras& Cameras() {
    return Statics::Instance<LiveCameras>();
}
std::vector<VirtualCamera*>& Enabled() {
    return Cameras().enabled;
}
}  // namespace

void VirtualCamera::Describe(TypeBuilder<VirtualCamera>& t) {
    t.Field("m_Follow", &VirtualCamera::_follow).SerializeField();
    t.Field("m_LookAt", &VirtualCamera::_lookAt).SerializeField();
    t.Field("m_Priority", &VirtualCamera::_priority).SerializeField();
    t.Field("m_Offset", &VirtualCamera::_offset).SerializeField();
    t.Field("m_BlendTime", &VirtualCamera::_blendTime).SerializeField();
}

Ref<VirtualCamera> VirtualCamera::Live() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : Enabled()) {
        // Using >= lets the later enabled camera win a tie, as the list is in enable order.
        if (!best || camera->_priority >= best->_priority) best = camera;
    }
    return Ref<VirtualCamera>(best);
}

void VirtualCamera::OnEnable() {
    auto& enabled = Enabled();
    // Erasing first avoids a duplicate and moves the camera to the end, where it wins ties.
    std::erase(enabled, this);
    enabled.push_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(Enabled(), this);
    // With last cleared, the next live camera finds no predecessor and cuts.
    if (Cameras().last == this) Cameras().last = nullptr;
}

void VirtualCamera::LateUpdate() {
    if (_follow) transform()->set_position(_follow->position() + _offset);
    if (_lookAt) {
        // Measured after the follow step, so the aim fits the new position. When the two points
        // nearly coincide there is no usable direction and the old rotation stays.
        const Vector3 direction = _lookAt->position() - transform()->position();
        if (direction.sqrMagnitude() > 1e-10f) transform()->set_rotation(Quaternion::LookRotation(direction));
    }
    if (Live().Get() != this) return;
    Ref<Camera> main = Camera::main();
    if (!main) return;
    LiveCameras& cameras = Cameras();
    const Ref<Transform> pose = main->transform();
    if (cameras.last != this) {
        // The first live camera, or a cut, takes the pose at once.
        cameras.blendTime = cameras.last ? _blendTime : 0.0f;
        cameras.blendElapsed = 0.0f;
        // Starts from where the main camera is now, so a change in mid-blend continues without a
        // jump.
        cameras.fromPosition = pose->position();
        cameras.fromRotation = pose->rotation();
        cameras.last = this;
    }
    float t = 1.0f;
    // A blend time of 0 never enters here, which also avoids dividing by it. With a time of 1 and
    // steps of 0.1, the fifth frame has t = 3 * 0.25 - 2 * 0.125 = 0.5.
    if (cameras.blendElapsed < cameras.blendTime) {
        cameras.blendElapsed += Time::deltaTime();
        t = Mathf::SmoothStep(0.0f, 1.0f, cameras.blendElapsed / cameras.blendTime);
    }
    // The target pose is read anew each frame, so a moving live camera is tracked during the blend
    // as well.
    pose->set_position(Vector3::Lerp(cameras.fromPosition, transform()->position(), t));
    pose->set_rotation(Quaternion::Slerp(cameras.fromRotation, transform()->rotation(), t));
}

}  // namespace Engine
