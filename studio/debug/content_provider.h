#pragma once
// ContentProvider: one tab of the debug panel. The panel gives it a main group and a tab button, then
// it fills the page through the content API: buttons, toggles, dropdowns and labels go to the current
// group; BeginGroup/EndGroup (or a Group scope) nest groups. Its enable state is on while its page
// is displayed and the panel is open; OnPanelEnabled and OnPanelDisabled follow it.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "studio/debug/group_element.h"
#include "studio/debug/ichangable_enable_state.h"
#include "studio/debug/tab_element.h"

namespace Tarnwick::Core::Runtime::Debugging {

class DebugPanel;

class IInternalContentProvider {
public:
    virtual ~IInternalContentProvider() = default;
    virtual void PopulateInternalContent() = 0;
};

class ContentProvider : public ::Engine::ScriptBehaviour, public IChangableEnableState {
    ENGINE_TYPE(ContentProvider, ::Engine::ScriptBehaviour, "Tarnwick.Core.Runtime.Debugging.ContentProvider",
                "Tarnwick.Core.Runtime.Debugging")

public:
    ~ContentProvider() override;

    bool EnableState() const override { return _enableState; }
    std::shared_ptr<EnableStateEventSink> EnableStateChanged() override { return _onEnableStateChanged; }
    virtual int GetTabPriority() const = 0;
    virtual std::string GetTabName() const = 0;
    virtual void PopulateContent() = 0;

    // None once the panel is gone.
    DebugPanel* LinkedDebugPanel() const;
    GroupElement* MainGroupElement() const { return _mainGroup.get(); }
    // Extra style sheet of this tab; empty for none.
    std::string& additionalProviderStyle() { return _additionalProviderStyle; }
    const std::string& additionalProviderStyle() const { return _additionalProviderStyle; }

    // Called by the panel: the tab's main group and its tab button.
    std::pair<std::shared_ptr<GroupElement>, std::shared_ptr<TabElement>> CreateProvider(DebugPanel& panel);

    std::shared_ptr<Button> AddButton(const std::string& text, std::function<void()> pressCallback);
    std::shared_ptr<RepeatButton> AddRepeatButton(const std::string& text,
                                                  std::function<void()> pressCallback, float delay = 0.5f,
                                                  float interval = 0.1f);
    std::shared_ptr<Toggle> AddToggle(const std::string& text, bool defaultValue,
                                      std::function<void(bool)> onValueChanged);
    std::shared_ptr<Label> AddLabel(const std::string& text);
    std::shared_ptr<DropdownField> AddDropdown(const std::string& label,
                                               std::function<std::vector<std::string>()> choicesGetter,
                                               std::function<void(int)> onValueChanged, int defaultIndex = 0);
    std::shared_ptr<Element> AddFlexGrowSpace(float flexGrow = 1.0f);

    GroupElement& GetCurrentGroup();
    std::shared_ptr<GroupElement> BeginGroup(GroupOptions options, const std::string& groupName,
                                             bool expanded = true);
    // A literal name must not pick the overload below (a pointer converts to bool).
    std::shared_ptr<GroupElement> BeginGroup(GroupOptions options, const char* groupName,
                                             bool expanded = true) {
        return BeginGroup(options, std::string(groupName ? groupName : ""), expanded);
    }
    std::shared_ptr<GroupElement> BeginGroup(GroupOptions options, bool expanded = true);
    std::shared_ptr<GroupElement> EndGroup();
    void ValidateGroupsClosing();

protected:
    virtual std::shared_ptr<GroupElement> CreteMainGroupElement();
    virtual void CreatingTabElement(TabElement&) {}
    virtual void OnPanelEnabled() {}
    virtual void OnPanelDisabled() {}
    void AddElement(ElementPtr element);
    // Runs the repeat buttons' held time; subclasses that override Update call it.
    void Update() override;

private:
    void UpdateEnableState();
    std::shared_ptr<GroupElement> PushGroup(std::shared_ptr<GroupElement> group, bool expanded);

    std::string _additionalProviderStyle;
    ::Engine::Ref<DebugPanel> _linkedPanel;
    bool _enableState = false;
    std::shared_ptr<EnableStateEvent> _onEnableStateChanged = std::make_shared<EnableStateEvent>();
    std::vector<std::shared_ptr<GroupElement>> _groupsStack;
    std::shared_ptr<GroupElement> _mainGroup;
    std::vector<std::weak_ptr<RepeatButton>> _repeatButtons;
    // After the main group: dropped before it.
    ::Engine::Subscription _geometrySubscription;
    WeakSubscription<bool> _panelSubscription;
};

// A scope that opens a group on the provider and closes it when it ends.
class Group {
public:
    Group(ContentProvider& provider, GroupOptions groupOptions, const std::string& groupName,
          bool expanded = true)
        : _provider(&provider) {
        provider.BeginGroup(groupOptions, groupName, expanded);
    }
    Group(ContentProvider& provider, GroupOptions groupOptions, const char* groupName, bool expanded = true)
        : Group(provider, groupOptions, std::string(groupName ? groupName : ""), expanded) {}
    Group(ContentProvider& provider, GroupOptions groupOptions, bool expanded = true) : _provider(&provider) {
        provider.BeginGroup(groupOptions, expanded);
    }
    Group(const Group&) = delete;
    Group& operator=(const Group&) = delete;
    ~Group() { Dispose(); }
    void Dispose() {
        if (_provider) std::exchange(_provider, nullptr)->EndGroup();
    }

private:
    ContentProvider* _provider;
};

}  // namespace Tarnwick::Core::Runtime::Debugging
