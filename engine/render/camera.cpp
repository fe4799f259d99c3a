/*
 * Converts points between world, viewport and screen coordinates and builds rays from them. World
 * points pass through an unscaled camera space and are divided by the half view size at their
 * depth; the viewport rect then places them on the screen. The reverse functions undo these steps
 * in opposite order, so both directions must share HalfHeightAt and aspect.
 */
#include "engine/render/camera.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/math/mathf.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/screen.h"
#include "engine/core/transform.h"

namespace Engine {

void Camera::Describe(TypeBuilder<Camera>& t) {
    t.Field("field of view", &Camera::_fieldOfView).SerializeField();
    t.Field("orthographic", &Camera::_orthographic).SerializeField();
    t.Field("orthographic size", &Camera::_orthographicSize).SerializeField();
    t.Field("near clip plane", &Camera::_nearClipPlane).SerializeField();
    t.Field("far clip plane", &Camera::_farClipPlane).SerializeField();
    t.Field("m_NormalizedViewPortRect", &Camera::_rect).SerializeField();
}

Ref<Camera> Camera::main() {
    for (const auto& camera : FindObjectsOfType<Camera>())
        if (camera->enabled() && camera->gameObject()->CompareTag(MainCameraTag)) return camera;
    return {};
}

float Camera::aspect() const {
    if (_aspect) return *_aspect;
    const Rect pixels = pixelRect();
    // A rect without height falls back to a square aspect instead of dividing by zero.
    return pixels.height != 0.0f ? pixels.width / pixels.height : 1.0f;
}

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    return {_rect.x * w, _rect.y * h, _rect.width * w, _rect.height * h};
}

int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().width));
}
int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

Vector3 Camera::ToCameraSpace(Vector3 world) const {
    auto t = transform();
    // The position is subtracted before the inverse rotation; FromCameraSpace undoes the two in
    // reverse.
    return Quaternion::Inverse(t->rotation()) * (world - t->position());
}

Vector3 Camera::FromCameraSpace(Vector3 local) const {
    auto t = transform();
    return t->position() + t->rotation() * local;
}

float Camera::HalfHeightAt(float distance) const {
    if (_orthographic) return _orthographicSize;
    // At 60 degrees and distance 10 this is 10 × tan 30°, about 5.77. Negative distances give
    // negative sizes.
    return distance * Mathf::Tan(_fieldOfView * 0.5f * Mathf::Deg2Rad);
}

Vector3 Camera::WorldToViewportPoint(Vector3 position) const {
    const Vector3 c = ToCameraSpace(position);
    // Behind a perspective camera both half sizes are negative, which mirrors x and y;
    // ViewportToWorldPoint uses the same sign, so the round trip still holds.
    const float halfHeight = HalfHeightAt(c.z);
    const float halfWidth = halfHeight * aspect();
    // A point on the camera plane projects to infinity in perspective; keep the division defined.
    const float x = halfWidth != 0.0f ? 0.5f + 0.5f * c.x / halfWidth : 0.5f;
    const float y = halfHeight != 0.0f ? 0.5f + 0.5f * c.y / halfHeight : 0.5f;
    return {x, y, c.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    // With rect (0.5, 0, 0.5, 1) on an 800 × 400 screen, the viewport centre lands on (600, 200).
    return {(_rect.x + v.x * _rect.width) * w, (_rect.y + v.y * _rect.height) * h, v.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    // An empty rect or screen has no inverse mapping, so the coordinate becomes 0.
    const float x = _rect.width != 0.0f && w != 0.0f ? (s.x / w - _rect.x) / _rect.width : 0.0f;
    const float y = _rect.height != 0.0f && h != 0.0f ? (s.y / h - _rect.y) / _rect.height : 0.0f;
    return {x, y, s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    const float halfHeight = HalfHeightAt(v.z);
    const float halfWidth = halfHeight * aspect();
    // z must hold the wanted depth: in perspective, z = 0 collapses every viewport point onto the
    // camera's position.
    return FromCameraSpace({(v.x - 0.5f) * 2.0f * halfWidth, (v.y - 0.5f) * 2.0f * halfHeight, v.z});
}

Vector3 Camera::ScreenToWorldPoint(Vector3 position) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Ray Camera::ViewportPointToRay(Vector3 v) const {
    const Vector3 origin = ViewportToWorldPoint({v.x, v.y, _nearClipPlane});
    if (_orthographic) return {origin, transform()->forward()};
    // In perspective the ray continues the line from the camera through the near-plane point, so a
    // near distance of zero would leave no direction.
    return {origin, origin - transform()->position()};
}

Ray Camera::ScreenPointToRay(Vector3 position) const {
    return ViewportPointToRay(ScreenToViewportPoint(position));
}

}  // namespace Engine
