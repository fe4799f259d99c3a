#pragma once
// WorldUI: keeps a world-space label turned to a camera each frame, either looking away from the
// camera's position or lying parallel to the camera plane. The camera is chosen when the component
// starts (the main camera, or the referenced one); without a camera nothing turns.
#include "engine/core/enum_type.h"
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "engine/render/camera.h"
#include "studio/mvvm/component_reference.h"

namespace Tarnwick::Components::Runtime {

class WorldUI : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(WorldUI, ::Engine::ScriptBehaviour, "Tarnwick.Components.Runtime.WorldUI",
                "Tarnwick.Components.Runtime")

public:
    enum class Mode { LookAtCamera = 0, LookAtClosestPointAtCameraPlane = 1 };
    using CameraReference = ::Tarnwick::MVVM::Runtime::ComponentReference<::Engine::Camera>;

    Mode GetMode() const { return _mode; }
    void set_Mode(Mode value) { _mode = value; }
    bool UseMainCamera() const { return _useMainCamera; }
    void set_UseMainCamera(bool value) { _useMainCamera = value; }
    CameraReference& CameraRef() { return _cameraReference; }
    ::Engine::Ref<::Engine::Camera> CurrentCamera() const { return _camera; }

    void Start() override;
    // The rotation of one frame, towards the chosen camera.
    void Face();

protected:
    void Update() override { Face(); }

private:
    Mode _mode = Mode::LookAtClosestPointAtCameraPlane;
    bool _useMainCamera = true;
    CameraReference _cameraReference;
    ::Engine::Ref<::Engine::Camera> _camera;
};

ENGINE_ENUM(WorldUI::Mode, "Tarnwick.Components.Runtime.WorldUI+Mode", "Tarnwick.Components.Runtime",
            LookAtCamera, LookAtClosestPointAtCameraPlane)

}  // namespace Tarnwick::Components::Runtime
