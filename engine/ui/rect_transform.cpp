#include "engine/ui/rect_transform.h"

namespace Engine {

void RectTransform::Describe(TypeBuilder<RectTransform>& t) {
    t.Field("m_SizeDelta", &RectTransform::_sizeDelta).SerializeField();
    t.Field("m_Pivot", &RectTransform::_pivot).SerializeField();
    t.Field("m_AnchorMin", &RectTransform::_anchorMin).SerializeField();
    t.Field("m_AnchorMax", &RectTransform::_anchorMax).SerializeField();
}

}  // namespace Engine

#include "engine/core/math/plane.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace Engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const Ref<RectTransform>& rect,
                                                              Vector2 screenPoint, const Ref<Camera>& camera,
                                                              Vector2& localPoint) {
    localPoint = Vector2::zero();
    if (!rect) return false;
    Ref<Transform> t = rect->transform();
    Vector3 world(screenPoint.x, screenPoint.y, t->position().z);
    if (camera) {
        const Ray ray = camera->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0.0f));
        const Plane plane(t->rotation() * Vector3::back(), t->position());
        float enter = 0.0f;
        if (!plane.Raycast(ray, enter)) return false;
        world = ray.GetPoint(enter);
    }
    const Vector3 local = t->InverseTransformPoint(world);
    localPoint = Vector2(local.x, local.y);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const Ref<RectTransform>& rect, Vector2 screenPoint,
                                                        const Ref<Camera>& camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    return rect->rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Ref<Camera>& camera, Vector3 worldPoint) {
    if (!camera) return Vector2(worldPoint.x, worldPoint.y);
    const Vector3 s = camera->WorldToScreenPoint(worldPoint);
    return Vector2(s.x, s.y);
}

}  // namespace Engine
