/*
 * Keeps an overlay root canvas matched to the screen and works out which canvas decides a nested
 * one's sorting. ParentCanvas is the single upward step that isRootCanvas, rootCanvas and sortRoot
 * build on, so their answers follow the hierarchy as it stands at the call and nothing is cached.
 * FitToScreen reads the scale factor, so a scaler has to set it first; FitCanvasesToScreen keeps
 * that order.
 */
#include "engine/ui/canvas.h"

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

void Canvas::Describe(TypeBuilder<Canvas>& t) {
    t.Field("m_RenderMode", &Canvas::_renderMode).SerializeField();
    t.Field("m_Camera", &Canvas::_worldCamera).SerializeField();
    t.Field("m_PlaneDistance", &Canvas::_planeDistance).SerializeField();
    t.Field("m_OverrideSorting", &Canvas::_overrideSorting).SerializeField();
    t.Field("m_SortingOrder", &Canvas::_sortingOrder).SerializeField();
    t.Field("m_SortingLayerID", &Canvas::_sortingLayerID).SerializeField();
    t.Field("m_ScaleFactor", &Canvas::_scaleFactor).SerializeField();
}

Canvas::Canvas() {
    CanvasUpdateRegistry::Install();
}

void Canvas::set_scaleFactor(float value) {
    // FitToScreen divides by the factor, so a value that is not above zero leaves the old one in
    // place.
    if (value > 0.0f) _scaleFactor = value;
}

namespace {
Ref<Canvas> ParentCanvas(const Canvas& c) {
    // The search starts at the parent, because one from the canvas's own object would find the
    // canvas itself.
    Ref<Transform> p = c.transform()->parent();
    return p ? p->gameObject()->GetComponentInParent<Canvas>(true) : nullptr;
}
}  // namespace

bool Canvas::isRootCanvas() const {
    return ParentCanvas(*this) == nullptr;
}

Ref<Canvas> Canvas::rootCanvas() const {
    Ref<Canvas> current = const_cast<Canvas*>(this);
    for (Ref<Canvas> up = ParentCanvas(*current); up; up = ParentCanvas(*current)) current = up;
    return current;
}

Ref<Canvas> Canvas::sortRoot() const {
    Ref<Canvas> current = const_cast<Canvas*>(this);
    while (!current->_overrideSorting) {
        Ref<Canvas> up = ParentCanvas(*current);
        if (!up) break;
        current = up;
    }
    return current;
}

int Canvas::sortingOrder() const {
    Ref<Canvas> root = sortRoot();
    // A sort root answers from its own field, which ends the recursion; without this test it would
    // call itself for ever.
    return root.Get() == this ? _sortingOrder : root->sortingOrder();
}

void Canvas::FitToScreen() {
    if (_renderMode != RenderMode::ScreenSpaceOverlay || !isRootCanvas()) return;
    Ref<RectTransform> rect = gameObject()->GetComponent<RectTransform>();
    if (!rect) rect = gameObject()->AddComponent<RectTransform>();
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    rect->set_pivot(Vector2(0.5f, 0.5f));
    // At 1080 x 1920 with factor 2 the rectangle is 540 x 960 units, and the scale of 2 below
    // brings it back to the full screen, centred on (540, 960).
    rect->set_sizeDelta(Vector2(w / _scaleFactor, h / _scaleFactor));
    Ref<Transform> t = transform();
    t->set_position(Vector3(w * 0.5f, h * 0.5f, 0.0f));
    t->set_localScale(Vector3(_scaleFactor, _scaleFactor, _scaleFactor));
}

void Canvas::LifecycleEnable() {
    if (gameObject()->GetComponent<RectTransform>()) FitToScreen();
}

void Canvas::FitCanvasesToScreen() {
    for (const auto& scaler : Object::FindObjectsOfType<CanvasScaler>())
        if (scaler && scaler->isActiveAndEnabled()) scaler->Handle();
    // This pass reaches canvases that have no scaler; one just fitted by its scaler gets the same
    // result again.
    for (const auto& canvas : Object::FindObjectsOfType<Canvas>())
        if (canvas && canvas->isActiveAndEnabled()) canvas->FitToScreen();
}

void GraphicRaycaster::Describe(TypeBuilder<GraphicRaycaster>& t) {
    t.Field("m_IgnoreReversedGraphics", &GraphicRaycaster::_ignoreReversedGraphics).SerializeField();
}

GraphicRaycaster::GraphicRaycaster() {
    EventSystem::Install();
}

}  // namespace Engine
