/*
 * Moves a widget with the pointer: a press captures it and shows the ray zone, moves shift it, and
 * the release hides the zone again. The panel's widget adds a flag that separates a drag from a
 * tap.
 */
#include "studio/debug/widget_element.h"

#include "engine/core/screen.h"
#include "studio/debug/debug_panel.h"

namespace Tarnwick::Core::Runtime::Debugging {

namespace {
constexpr float kDefaultSize = 100.0f;  // the style sheets may size it otherwise
}

DragableWidgetElement::DragableWidgetElement(std::string name)
    : WidgetElement(std::move(name)), _additionalRaycastZone(Make<Element>("RayZone")) {
    style().absolute = true;
    auto& zone = _additionalRaycastZone->style();
    const float w = static_cast<float>(::Engine::Screen::width());
    const float h = static_cast<float>(::Engine::Screen::height());
    zone.absolute = true;
    // With the left edge at -w, the zone reaches one screen width to either side of the widget's
    // origin, so it spans the screen's width wherever on it the widget stands.
    zone.width = 2.0f * w;
    zone.heightPercent.reset();
    zone.left = -w;
    zone.top = -h;
    _additionalRaycastZone->SetDisplayNone(true);
    Add(_additionalRaycastZone);
}

void DragableWidgetElement::PointerDown(::Engine::Vector2 position) {
    _isCaptured = true;
    BringToFront();
    // Keeps the grip point: a widget at 100 pressed at 130 stores 30, and a move to 200 puts it at
    // 170.
    _offset = ::Engine::Vector2(position.x - resolvedLeft(), position.y - resolvedTop());
    _additionalRaycastZone->SetDisplayNone(false);
}

void DragableWidgetElement::PointerMove(::Engine::Vector2 position) {
    if (!_isCaptured) return;
    style().left = position.x - _offset.x;
    style().top = position.y - _offset.y;
}

void DragableWidgetElement::PointerUp(::Engine::Vector2) {
    if (!_isCaptured) return;
    _isCaptured = false;
    _additionalRaycastZone->SetDisplayNone(true);
}

OpenDebugPanelWidget::OpenDebugPanelWidget(DebugPanel& debugPanel)
    : DragableWidgetElement("OpenDebugPanelWidget"), _panel(::Engine::Ref<DebugPanel>(&debugPanel)) {
    style().width = kDefaultSize;
    Add(Make<Element>("Icon"));
}

void OpenDebugPanelWidget::PointerMove(::Engine::Vector2 position) {
    // A move during a press marks it as a drag, so the release that ends it does not toggle the
    // panel.
    if (IsCaptured()) _isCanToggle = false;
    DragableWidgetElement::PointerMove(position);
}

void OpenDebugPanelWidget::PointerUp(::Engine::Vector2 position) {
    DragableWidgetElement::PointerUp(position);
    if (_isCanToggle && _panel) _panel->ToggleDrawing();
    // Set again after the check, so a drag holds back one release only.
    _isCanToggle = true;
}

}  // namespace Tarnwick::Core::Runtime::Debugging
