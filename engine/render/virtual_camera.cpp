#include "engine/render/virtual_camera.h"

#include <algorithm>

#include "engine/core/base/statics.h"
#include "engine/core/math/quaternion.h"
#include "engine/render/camera.h"

namespace Engine {

namespace {
struct LiveCameras {
    std::vector<VirtualCamera*> enabled;  // in enable order
    void Reset() { enabled.clear(); }
};
std::vector<VirtualCamera*>& Enabled() {
    return Statics::Instance<LiveCameras>().enabled;
}
}  // namespace

void VirtualCamera::Describe(TypeBuilder<VirtualCamera>& t) {
    t.Field("m_Follow", &VirtualCamera::_follow).SerializeField();
    t.Field("m_LookAt", &VirtualCamera::_lookAt).SerializeField();
    t.Field("m_Priority", &VirtualCamera::_priority).SerializeField();
    t.Field("m_Offset", &VirtualCamera::_offset).SerializeField();
}

Ref<VirtualCamera> VirtualCamera::Live() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : Enabled()) {
        if (!best || camera->_priority >= best->_priority) best = camera;
    }
    return Ref<VirtualCamera>(best);
}

void VirtualCamera::OnEnable() {
    auto& enabled = Enabled();
    std::erase(enabled, this);
    enabled.push_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(Enabled(), this);
}

void VirtualCamera::LateUpdate() {
    if (_follow) transform()->set_position(_follow->position() + _offset);
    if (_lookAt) {
        const Vector3 direction = _lookAt->position() - transform()->position();
        if (direction.sqrMagnitude() > 1e-10f) transform()->set_rotation(Quaternion::LookRotation(direction));
    }
    if (Live().Get() != this) return;
    if (Ref<Camera> main = Camera::main()) {
        main->transform()->set_position(transform()->position());
        main->transform()->set_rotation(transform()->rotation());
    }
}

}  // namespace Engine
