/*
 * Builds the page of one debug panel tab and tracks whether that page is visible. CreateProvider
 * comes first: it makes the main group and the tab and subscribes to the two events that can
 * change visibility. The Add methods then put elements into the current group, which is the top of
 * a stack moved by BeginGroup and EndGroup, or the main group when the stack is empty. Update
 * passes frame time to the repeat buttons.
 */
#include "studio/debug/content_provider.h"

#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "studio/debug/debug_panel.h"
#include "studio/debug/style_classes.h"

namespace Tarnwick::Core::Runtime::Debugging {

void ContentProvider::Describe(::Engine::TypeBuilder<ContentProvider>& t) {
    t.Field("_additionalProviderStyle", &ContentProvider::_additionalProviderStyle).SerializeField();
}

ContentProvider::~ContentProvider() = default;

DebugPanel* ContentProvider::LinkedDebugPanel() const {
    return _linkedPanel.Get();
}

std::shared_ptr<GroupElement> ContentProvider::CreteMainGroupElement() {
    return Make<ScrollableGroupElement>();
}

std::pair<std::shared_ptr<GroupElement>, std::shared_ptr<TabElement>> ContentProvider::CreateProvider(
    DebugPanel& panel) {
    _linkedPanel = ::Engine::Ref<DebugPanel>(&panel);
    _mainGroup = CreteMainGroupElement();
    _mainGroup->AddToClassList(StyleClasses::mainGroup);
    // Drops groups left open by an earlier call, so that new content starts in the new main group.
    _groupsStack.clear();
    auto& geometry = _mainGroup->onGeometryChanged();
    // Both handlers capture this, so their subscriptions are members and do not outlive the
    // provider.
    _geometrySubscription = ::Engine::Subscription(geometry, geometry.Add([this] { UpdateEnableState(); }));
    _panelSubscription =
        WeakSubscription<bool>(panel.EnableStateChanged(), [this](bool) { UpdateEnableState(); });
    if (!_additionalProviderStyle.empty()) _mainGroup->styleSheets().push_back(_additionalProviderStyle);
    auto tab = Make<TabElement>(GetTabName(), _mainGroup);
    CreatingTabElement(*tab);
    return {_mainGroup, tab};
}

// Works out visibility afresh at each event instead of trusting the event's value, because page
// display and panel state must both agree. The null checks come before each use, so a missing
// group or a vanished panel counts as not visible.
void ContentProvider::UpdateEnableState() {
    bool visible = _mainGroup && !_mainGroup->ResolvedDisplayNone() && LinkedDebugPanel() &&
                   LinkedDebugPanel()->IsEnabledPanel();
    // Geometry events can repeat without a change of visibility; listeners and hooks run only on a
    // real switch.
    if (visible == _enableState) return;
    // Stored before the event is raised, so listeners that read EnableState see the new value.
    _enableState = visible;
    _onEnableStateChanged->Raise(visible);
    if (visible)
        OnPanelEnabled();
    else
        OnPanelDisabled();
}

// With an empty stack this dereferences the main group, so CreateProvider must have run before
// content is added.
GroupElement& ContentProvider::GetCurrentGroup() {
    return _groupsStack.empty() ? *_mainGroup : *_groupsStack.back();
}

void ContentProvider::AddElement(ElementPtr element) {
    GetCurrentGroup().AddContent(std::move(element));
}

std::shared_ptr<Button> ContentProvider::AddButton(const std::string& text,
                                                   std::function<void()> pressCallback) {
    auto b = Make<Button>(text);
    b->AddToClassList(StyleClasses::button);
    if (pressCallback) b->onClick().Add([cb = std::move(pressCallback)] { cb(); });
    AddElement(b);
    return b;
}

std::shared_ptr<RepeatButton> ContentProvider::AddRepeatButton(const std::string& text,
                                                               std::function<void()> pressCallback,
                                                               float delay, float interval) {
    // Seconds become whole milliseconds with the fraction cut off: the default delay of 0.5 gives
    // 500.
    auto b = Make<RepeatButton>(std::move(pressCallback), static_cast<long>(delay * 1000.0f),
                                static_cast<long>(interval * 1000.0f));
    b->set_text(text);
    b->AddToClassList(StyleClasses::button);
    // Held weakly, so this list does not keep a button alive; Update drops the expired entries.
    _repeatButtons.push_back(b);
    AddElement(b);
    return b;
}

std::shared_ptr<Toggle> ContentProvider::AddToggle(const std::string& text, bool defaultValue,
                                                   std::function<void(bool)> onValueChanged) {
    auto t = Make<Toggle>(text);
    t->AddToClassList(StyleClasses::toggle);
    // Sets the starting value without calling the handler, so only later changes are reported.
    t->SetValueWithoutNotify(defaultValue);
    t->onValueChanged().Add([cb = std::move(onValueChanged)](bool v) {
        if (cb) cb(v);
    });
    AddElement(t);
    return t;
}

std::shared_ptr<Label> ContentProvider::AddLabel(const std::string& text) {
    auto l = Make<Label>(text);
    AddElement(l);
    return l;
}

std::shared_ptr<DropdownField> ContentProvider::AddDropdown(
    const std::string& label, std::function<std::vector<std::string>()> choicesGetter,
    std::function<void(int)> onValueChanged, int defaultIndex) {
    auto d = Make<DropdownField>(label);
    d->AddToClassList(StyleClasses::dropdown);
    // The lambdas below are stored in the dropdown itself; a shared pointer in them would form a
    // cycle and keep it alive forever.
    DropdownField* raw = d.get();
    auto refresh = [raw, choicesGetter] {
        if (choicesGetter) raw->choices() = choicesGetter();
    };
    // The list is filled before the default index is set, and the handler is added after both, so
    // the setup reports nothing to the caller.
    refresh();
    d->onPointerPress = refresh;
    d->set_index(defaultIndex);
    d->onValueChanged().Add([raw, cb = std::move(onValueChanged)](int) {
        if (cb) cb(raw->index());
    });
    AddElement(d);
    return d;
}

std::shared_ptr<Element> ContentProvider::AddFlexGrowSpace(float flexGrow) {
    auto e = Make<Element>();
    e->style().flexGrow = flexGrow;
    AddElement(e);
    return e;
}

// The group is added to its parent before it is pushed; in the other order GetCurrentGroup would
// return the group itself.
std::shared_ptr<GroupElement> ContentProvider::PushGroup(std::shared_ptr<GroupElement> group, bool expanded) {
    group->set_Expanded(expanded);
    GetCurrentGroup().AddContent(group);
    _groupsStack.push_back(group);
    return group;
}

std::shared_ptr<GroupElement> ContentProvider::BeginGroup(GroupOptions options, const std::string& groupName,
                                                          bool expanded) {
    return PushGroup(Make<GroupElement>(options, groupName), expanded);
}

std::shared_ptr<GroupElement> ContentProvider::BeginGroup(GroupOptions options, bool expanded) {
    return PushGroup(Make<GroupElement>(options), expanded);
}

std::shared_ptr<GroupElement> ContentProvider::EndGroup() {
    // The main group is not on the stack, so a surplus call has nothing to pop: it logs, returns
    // null and leaves content going to the main group.
    if (_groupsStack.empty()) {
        ::Engine::Debug::LogError("EndGroup called more times than BeginGroup");
        return nullptr;
    }
    auto top = _groupsStack.back();
    _groupsStack.pop_back();
    return top;
}

void ContentProvider::ValidateGroupsClosing() {
    // Only reports; open groups stay on the stack and remain current.
    if (!_groupsStack.empty()) ::Engine::Debug::LogError("EndGroup called less times than BeginGroup");
}

void ContentProvider::Update() {
    // Unscaled time keeps held buttons repeating at the same pace when the game's time scale
    // changes.
    const double ms = static_cast<double>(::Engine::Time::unscaledDeltaTime()) * 1000.0;
    for (auto it = _repeatButtons.begin(); it != _repeatButtons.end();) {
        if (auto b = it->lock()) {
            b->Advance(ms);
            ++it;
        } else {
            it = _repeatButtons.erase(it);
        }
    }
}

}  // namespace Tarnwick::Core::Runtime::Debugging
