#pragma once
// Floating widgets of the panel's widget layer: WidgetElement (attach and detach hooks),
// DragableWidgetElement (moved by the pointer; a screen-wide ray zone catches the pointer during a
// drag) and OpenDebugPanelWidget (a tap toggles the panel, a drag does not).
#include "engine/core/ref.h"
#include "studio/debug/ui_elements.h"

namespace Tarnwick::Core::Runtime::Debugging {

class DebugPanel;

class WidgetElement : public Element {
public:
    using Element::Element;

protected:
    void OnAttached() override {}
    void OnDetached() override {}
};

class DragableWidgetElement : public WidgetElement {
public:
    explicit DragableWidgetElement(std::string name = {});
    bool IsCaptured() const { return _isCaptured; }
    Element& rayZone() { return *_additionalRaycastZone; }

    void PointerDown(::Engine::Vector2 position) override;
    void PointerMove(::Engine::Vector2 position) override;
    void PointerUp(::Engine::Vector2 position) override;

private:
    bool _isCaptured = false;
    ::Engine::Vector2 _offset;
    ElementPtr _additionalRaycastZone;
};

class OpenDebugPanelWidget : public DragableWidgetElement {
public:
    explicit OpenDebugPanelWidget(DebugPanel& debugPanel);

    void PointerMove(::Engine::Vector2 position) override;
    void PointerUp(::Engine::Vector2 position) override;

private:
    ::Engine::Ref<DebugPanel> _panel;
    bool _isCanToggle = false;
};

}  // namespace Tarnwick::Core::Runtime::Debugging
