#pragma once
// Camera: a view from its object's transform, looking along the local +Z with Y up. Nothing is
// drawn; the camera maps between world, viewport and screen points with a real projection.
//   Viewport points: (0, 0) bottom-left and (1, 1) top-right of the camera's rect, z the distance
//   along forward. Screen points: pixels from the screen's bottom-left.
//   main(): the first enabled camera on an active object tagged "MainCamera".
// The transform's scale does not affect the view.
#include <optional>

#include "engine/core/behaviour.h"
#include "engine/core/enum_type.h"
#include "engine/core/math/ray.h"
#include "engine/core/math/rect.h"
#include "engine/core/math/vector3.h"
#include "engine/core/ref.h"

namespace Engine {

// Textures a camera renders besides its image, for effects that read them.
enum class DepthTextureMode : int { None = 0, Depth = 1, DepthNormals = 2, MotionVectors = 4 };
ENGINE_FLAGS_ENUM(DepthTextureMode, "Engine.DepthTextureMode", "Engine", None, Depth, DepthNormals,
                  MotionVectors)

class Camera : public Behaviour {
    ENGINE_TYPE(Camera, Behaviour, "Engine.Camera", "Engine")

public:
    static constexpr const char* MainCameraTag = "MainCamera";

    static Ref<Camera> main();

    // Vertical field of view in degrees.
    float fieldOfView() const { return _fieldOfView; }
    void set_fieldOfView(float value) { _fieldOfView = value; }
    bool orthographic() const { return _orthographic; }
    void set_orthographic(bool value) { _orthographic = value; }
    // Half the vertical view size in world units.
    float orthographicSize() const { return _orthographicSize; }
    void set_orthographicSize(float value) { _orthographicSize = value; }
    float nearClipPlane() const { return _nearClipPlane; }
    void set_nearClipPlane(float value) { _nearClipPlane = value; }
    float farClipPlane() const { return _farClipPlane; }
    void set_farClipPlane(float value) { _farClipPlane = value; }
    // Width over height; follows the pixel rect until set, and again after ResetAspect.
    float aspect() const;
    void set_aspect(float value) { _aspect = value; }
    void ResetAspect() { _aspect.reset(); }
    // The normalised viewport rect within the screen.
    Rect rect() const { return _rect; }
    void set_rect(Rect value) { _rect = value; }
    Rect pixelRect() const;
    DepthTextureMode depthTextureMode() const { return _depthTextureMode; }
    void set_depthTextureMode(DepthTextureMode value) { _depthTextureMode = value; }
    int pixelWidth() const;
    int pixelHeight() const;

    Vector3 WorldToViewportPoint(Vector3 position) const;
    Vector3 WorldToScreenPoint(Vector3 position) const;
    Vector3 ViewportToWorldPoint(Vector3 position) const;
    Vector3 ScreenToViewportPoint(Vector3 position) const;
    Vector3 ViewportToScreenPoint(Vector3 position) const;
    Vector3 ScreenToWorldPoint(Vector3 position) const;
    // Rays start on the near plane; the input z is ignored.
    Ray ViewportPointToRay(Vector3 position) const;
    Ray ScreenPointToRay(Vector3 position) const;

private:
    // The point in the camera's space (unscaled).
    Vector3 ToCameraSpace(Vector3 world) const;
    Vector3 FromCameraSpace(Vector3 local) const;
    // Half the view size at distance 1 (perspective) or in world units (orthographic), vertically.
    float HalfHeightAt(float distance) const;

    float _fieldOfView = 60.0f;
    bool _orthographic = false;
    float _orthographicSize = 5.0f;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000.0f;
    std::optional<float> _aspect;
    Rect _rect{0.0f, 0.0f, 1.0f, 1.0f};
    DepthTextureMode _depthTextureMode = DepthTextureMode::None;
};

}  // namespace Engine
