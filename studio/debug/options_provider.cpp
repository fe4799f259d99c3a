/*
 * Builds a header switch and a floating button that opens the debug panel, and ties the switch to
 * the page's tab: selecting the tab puts it in the header, deselecting takes it out. The floating
 * button depends on the switch alone, so it stays when the tab changes.
 */
#include "studio/debug/options_provider.h"

#include "studio/core/coroutine_ext.h"
#include "studio/debug/debug_panel.h"
#include "studio/debug/style_classes.h"

namespace Tarnwick::Core::Runtime::Debugging {

namespace {
constexpr float kCornerInset = 20.0f;
}

void OptionsProvider::PopulateInternalContent() {
    DebugPanel* panel = LinkedDebugPanel();
    _openPanelWidget = Make<OpenDebugPanelWidget>(*panel);
    _headerButton = Make<Button>("", HeaderButtonName);
    _headerButton->AddToClassList(StyleClasses::headerButton);
    if (!additionalProviderStyle().empty()) _headerButton->styleSheets().push_back(additionalProviderStyle());
    auto listen = [this](::Engine::EventSink<>& e, auto handler) {
        _subscriptions.emplace_back(e, e.Add(handler));
    };
    listen(_headerButton->onClick(), [this] { SwitchOpenPanelWidget(); });
    auto it = panel->TabElements().find(this);
    // Without a tab for this provider the switch is created but nothing puts it into the header.
    if (it == panel->TabElements().end()) return;
    _tab = it->second;
    listen(_tab->onSelect(), [this] {
        DebugPanel* p = LinkedDebugPanel();
        if (auto* header = p ? p->contentsHeader() : nullptr) header->RightContainer().Add(_headerButton);
    });
    listen(_tab->onDeselect(), [this] { _headerButton->RemoveFromHierarchy(); });
}

void OptionsProvider::SwitchOpenPanelWidget() {
    DebugPanel* panel = LinkedDebugPanel();
    if (!_openPanelWidget || !panel) return;
    _isWidgetShown = !_isWidgetShown;
    if (!_isWidgetShown) {
        _headerButton->RemoveFromClassList(StyleClasses::selected);
        _openPanelWidget->RemoveFromHierarchy();
        return;
    }
    _headerButton->AddToClassList(StyleClasses::selected);
    if (Element* widgets = panel->WidgetsContent()) widgets->Add(_openPanelWidget);
    // The callback runs a frame later and must not keep the widget alive. By then the widget may
    // be gone or switched off again, hence both checks.
    std::weak_ptr<OpenDebugPanelWidget> target = _openPanelWidget;
    _placing = ::Tarnwick::Core::Runtime::CoroutineExt::WaitForFrame(
        ::Engine::Ref<::Engine::ScriptBehaviour>(panel), [target] {
            auto widget = target.lock();
            if (!widget || !widget->parent()) return;
            widget->style().top = kCornerInset;
            // In a parent 1920 wide, a widget 200 wide gets left = 1920 - 200 - 20 = 1700.
            widget->style().left = widget->parent()->resolvedWidth() - widget->resolvedWidth() - kCornerInset;
        });
}

}  // namespace Tarnwick::Core::Runtime::Debugging
