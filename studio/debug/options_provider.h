#pragma once
// OptionsProvider: base of a game's main debug page ("Options", priority 100). Its header switch,
// shown while the tab is selected, puts the floating open-panel button on the widget layer or takes
// it away; the page itself is the subclass's.
#include <memory>
#include <string>

#include "studio/debug/content_provider.h"
#include "studio/debug/widget_element.h"

namespace Tarnwick::Core::Runtime::Debugging {

class OptionsProvider : public ContentProvider, public IInternalContentProvider {
    ENGINE_TYPE_PLAIN(OptionsProvider, ContentProvider, "Tarnwick.Core.Runtime.Debugging.OptionsProvider",
                      "Tarnwick.Core.Runtime.Debugging")

public:
    static constexpr const char* HeaderButtonName = "OptionsHeader-OpenPanelWidget";

    int GetTabPriority() const override { return 100; }
    std::string GetTabName() const override { return "Options"; }
    void PopulateInternalContent() override;

    OpenDebugPanelWidget* openPanelWidget() const { return _openPanelWidget.get(); }
    Button* headerButton() const { return _headerButton.get(); }
    bool IsOpenPanelWidgetShown() const { return _isWidgetShown; }
    void SwitchOpenPanelWidget();

private:
    std::shared_ptr<OpenDebugPanelWidget> _openPanelWidget;
    std::shared_ptr<Button> _headerButton;
    std::shared_ptr<TabElement> _tab;
    // After the elements they listen to: dropped first.
    std::vector<::Engine::Subscription> _subscriptions;
    bool _isWidgetShown = false;
    ::Engine::RoutineHandle _placing;
};

}  // namespace Tarnwick::Core::Runtime::Debugging
