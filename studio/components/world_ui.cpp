/*
 * Turns the object by building a look rotation from the camera's pose, using the camera that Start
 * stored.
 */
#include "studio/components/world_ui.h"

#include "engine/core/math/quaternion.h"
#include "engine/core/transform.h"

namespace Tarnwick::Components::Runtime {

void WorldUI::Describe(::Engine::TypeBuilder<WorldUI>& t) {
    t.Field("_mode", &WorldUI::_mode).SerializeField();
    t.Field("_useMainCamera", &WorldUI::_useMainCamera).SerializeField();
    t.Field("_cameraReference", &WorldUI::_cameraReference).SerializeField();
}

void WorldUI::Start() {
    // Chosen once: changing the camera settings later has no effect until Start runs again.
    _camera = _useMainCamera ? ::Engine::Camera::main() : _cameraReference.Reference();
}

void WorldUI::Face() {
    if (!_camera) return;
    auto own = transform();
    const ::Engine::Vector3 position = own->position();
    const ::Engine::Vector3 cameraPosition = _camera->transform()->position();
    switch (_mode) {
        case Mode::LookAtCamera:
            // The direction runs from the camera to the label, so forward points away from the
            // viewer.
            own->set_rotation(
                ::Engine::Quaternion::LookRotation(position - cameraPosition, ::Engine::Vector3::up()));
            break;
        case Mode::LookAtClosestPointAtCameraPlane: {
            ::Engine::Vector3 f = _camera->transform()->forward();
            // A near-zero forward becomes zero rather than being divided by its tiny length.
            f = f.magnitude() > 0.00001f ? f / f.magnitude() : ::Engine::Vector3::zero();
            // Signed distance in front of the camera plane. With the camera at the origin facing
            // +X and the label at (3, 0, 4), b is 3 and the look direction is (3, 0, 0).
            const float b = ::Engine::Vector3::Dot(f, position) - ::Engine::Vector3::Dot(f, cameraPosition);
            own->set_rotation(
                ::Engine::Quaternion::LookRotation(position - (position - f * b), ::Engine::Vector3::up()));
            break;
        }
        default:
            break;
    }
}

}  // namespace Tarnwick::Components::Runtime
