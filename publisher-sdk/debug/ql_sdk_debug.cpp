/*
 * Builds the debug menu from a configured tree of tabs and fills it with elements on request. The
 * first QLSDKDebug::Instance() call loads the templates, lets DebugBuilder turn the tree into
 * panels and contents, opens the first tab, hides the menu and starts two refresh routines.
 * OpenTab then resolves a label to its path in the tree and shows the panels along it and the
 * content at its end. The Create methods share one route: find the tab's content, find or add the
 * section, instantiate the template there and set it up. Labels are the keys throughout, so they
 * must be unique within the tree.
 */
#include "publisher-sdk/debug/ql_sdk_debug.h"

#include <algorithm>

#include "engine/assets/instantiate.h"
#include "engine/assets/resources.h"
#include "engine/core/base/statics.h"
#include "engine/core/base/tagged_static.h"
#include "engine/core/transform.h"
#include "engine/core/type_of.h"
#include "engine/core/waits.h"
#include "publisher-sdk/core/quenlo.h"
#include "publisher-sdk/core/routine_runner.h"

namespace QuenloSDK::Module::Debug {

namespace {

// The one place that holds the instance. HasInstance looks in here without building the menu,
// while Instance fills it when it is empty.
std::unique_ptr<QLSDKDebug>& Slot() {
    return ::Engine::TaggedStatic<std::unique_ptr<QLSDKDebug>, QLSDKDebug>();
}

void LogError(const std::string& text) {
    // Without a logger the message is dropped, so a missing SDK logger does not stop the menu.
    if (auto& logger = Core::Quenlo::Logger()) logger->LogError(text);
}

std::string NoMenuData(const std::string& tabName) {
    return "No menu data for tab " + tabName + "! Please check DebugConfig configuration";
}

}  // namespace

// Templates may be left unset, with different results: no DebugEntry makes the core view a root
// object, no CoreView means no menu, no TabPanel ends that branch of the tree, and an unset
// element template makes its Create method return an empty reference.
void DebugObjects::Describe(::Engine::TypeBuilder<DebugObjects>& t) {
    t.Field("DebugEntry", &DebugObjects::DebugEntry).SerializeField();
    t.Field("CoreView", &DebugObjects::CoreView).SerializeField();
    t.Field("TabPanel", &DebugObjects::TabPanel).SerializeField();
    t.Field("TabView", &DebugObjects::TabView).SerializeField();
    t.Field("TabContent", &DebugObjects::TabContent).SerializeField();
    t.Field("ContentSection", &DebugObjects::ContentSection).SerializeField();
    t.Field("Info", &DebugObjects::Info).SerializeField();
    t.Field("Button", &DebugObjects::Button).SerializeField();
    t.Field("Slider", &DebugObjects::Slider).SerializeField();
    t.Field("Toggle", &DebugObjects::Toggle).SerializeField();
    t.Field("Status", &DebugObjects::Status).SerializeField();
    t.Field("Dropdown", &DebugObjects::Dropdown).SerializeField();
    t.Field("InputField", &DebugObjects::InputField).SerializeField();
}

// --- tree

Tab::Tab(const TabConfig& tabConfig, DebugTabPanel* parentPanel) : Label(tabConfig.Label) {
    // The root of the tree is made with no panel, so it has no tab button of its own.
    if (!parentPanel) return;
    Panel = parentPanel;
    // The panel's view stores this address, so a tab must stay at the same place in memory
    // afterwards. That holds because tabs are allocated on their own and owned through unique_ptr.
    // Label is set before the body runs, so AddTab can already read it.
    parentPanel->AddTab(*this);
}

Tab& Tab::AddSubTab(std::unique_ptr<Tab> tab) {
    // The vector holds pointers, so the returned reference stays valid when later siblings make
    // the vector grow. CreateSubTabs relies on this while it recurses.
    SubTabs.push_back(std::move(tab));
    return *SubTabs.back();
}

DebugBuilder::DebugBuilder(::Engine::Ref<DebugObjects> objects, const DebugConfig& config)
    : _objects(std::move(objects)), _config(config) {}

void DebugBuilder::BuildMenu() {
    // Reached with no templates when the resource could not be loaded; Entry, CoreView and the tab
    // tree then stay empty, and the other methods cope with that.
    if (!_objects) return;
    if (_objects->DebugEntry) {
        Entry = ::Engine::Instantiate(_objects->DebugEntry);
        ::Engine::Object::DontDestroyOnLoad(Entry);
    }
    if (!_objects->CoreView) return;
    // As a child of Entry the core view survives scene loads along with it. Standing alone, it has
    // to be marked itself, as done below.
    auto core = Entry ? ::Engine::Instantiate(_objects->CoreView, Entry->transform())
                      : ::Engine::Instantiate(_objects->CoreView);
    if (!Entry) ::Engine::Object::DontDestroyOnLoad(core);
    CoreView = core->GetComponent<DebugCoreView>();
    if (!CoreView) return;
    // The root must exist before the recursion, as panels keep pointers to the tabs they belong
    // to.
    _root = std::make_unique<Tab>(_config.Config(), nullptr);
    CreateSubTabs(*_root, _config.Config().SubTabs, CoreView->TabsParent());
}

void DebugBuilder::CreateSubTabs(Tab& tab, const std::vector<TabConfig>& subTabsConfig,
                                 ::Engine::Ref<::Engine::RectTransform> parent) {
    // A tab without sub tabs is a leaf and gets a content; any other tab gets a panel of buttons.
    // So each tab ends up with one or the other, never both.
    if (subTabsConfig.empty()) {
        if (!_objects->TabContent) return;
        // If the template has no content parent, the content goes directly under the core view
        // instead.
        auto contentParent = CoreView->ContentParent();
        auto object = contentParent ? ::Engine::Instantiate(_objects->TabContent, contentParent->transform())
                                    : ::Engine::Instantiate(_objects->TabContent, CoreView->transform());
        object->set_name(tab.Label);
        // Contents start hidden, and OpenTab shows one at a time.
        object->SetActive(false);
        // Keyed by label alone, so a second leaf with the same label would replace the first in
        // this lookup.
        Content[tab.Label] = object->GetComponent<class TabContent>();
        return;
    }
    if (!_objects->TabPanel) return;
    auto object = parent ? ::Engine::Instantiate(_objects->TabPanel, parent->transform())
                         : ::Engine::Instantiate(_objects->TabPanel);
    object->set_name(tab.Label + "Panel");
    auto panel = object->GetComponent<DebugTabPanel>();
    if (!panel) return;
    panel->SetParentTab(&tab);
    // Has to come before the loop below: each sub tab adds its button in its constructor, and
    // AddTab does nothing without this prefab.
    panel->SetResources(_objects->TabView);
    // Panels start hidden as well; OpenPanelsOnPath turns on those that lead to the open tab.
    object->SetActive(false);
    std::vector<std::string> path;
    DebugConfig::TryGetPathToOption(tab.Label, _config.Config(), path);
    const auto at = std::find(path.begin(), path.end(), tab.Label);
    // The depth is the label's index in its path. For a path of A, B, C the panel of B lands in
    // TabLevels[1], which is the index at which OpenPanelsOnPath compares it. A label that is not
    // in the path gets the path's length.
    const int depth = static_cast<int>(at - path.begin());
    TabLevels[depth].push_back(panel);
    for (const TabConfig& sub : subTabsConfig) {
        Tab& child = tab.AddSubTab(std::make_unique<Tab>(sub, panel.Get()));
        // The same parent is passed down unchanged, so panels of all depths are siblings under the
        // tabs area rather than nested in each other.
        CreateSubTabs(child, sub.SubTabs, parent);
    }
}

::Engine::Ref<ContentSection> DebugBuilder::AddSection(const std::string& name,
                                                       ::Engine::Ref<class TabContent> content) {
    // A repeated name returns the section already there with a warning, so two callers can share
    // one section.
    auto found = content->ContentSections.find(name);
    if (found != content->ContentSections.end()) {
        if (auto& logger = Core::Quenlo::Logger())
            logger->LogWarning("Section with label " + name + " already exists");
        return found->second;
    }
    // An empty reference tells the caller that no section could be made; nothing is recorded, so a
    // later call tries again.
    if (!_objects || !_objects->ContentSection) return {};
    auto object = ::Engine::Instantiate(_objects->ContentSection, content->ContentParent()->transform());
    auto section = object->GetComponent<ContentSection>();
    if (!section) return {};
    section->SetLabel(name);
    // Recorded only once the section component is known to exist. GetContainerForElement finds it
    // here for the next element.
    content->ContentSections[name] = section;
    return section;
}

// --- singleton

QLSDKDebug& QLSDKDebug::Instance() {
    auto& slot = Slot();
    if (slot) return *slot;
    // The slot is filled before the menu is built, so a call to Instance() from code that runs
    // during the build gets this same object and does not start a second build.
    slot.reset(new QLSDKDebug());
    QLSDKDebug& self = *slot;
    self._debugObjects =
        ::Engine::Resources::Exists(DebugConstants::DebugObjectsResourcesPath)
            ? ::Engine::Resources::Load<DebugObjects>(DebugConstants::DebugObjectsResourcesPath)
            : ::Engine::Ref<DebugObjects>();
    // Setup goes on after the error: the builder makes no menu, and the Create methods return
    // empty references, so callers need no special case.
    if (!self._debugObjects)
        LogError(std::string("No debug objects in resources ") + DebugConstants::DebugObjectsResourcesPath);
    self._debugBuilder = std::make_unique<DebugBuilder>(self._debugObjects, self._debugConfig);
    self._debugBuilder->BuildMenu();
    // Opened while the core view is still active, since a container fit cannot start on an
    // inactive one.
    self.OpenTab(DebugConfig::Modules);
    if (auto core = self._debugBuilder->CoreView) core->UpdateContainer(2);
    // The menu starts hidden. When it is shown later, the core view's OnEnable fits the content
    // again.
    self.SetDebugActive(false);
    self.StartRoutines();
    return self;
}

bool QLSDKDebug::HasInstance() {
    return static_cast<bool>(Slot());
}

QLSDKDebug::QLSDKDebug() = default;
QLSDKDebug::~QLSDKDebug() {
    // The routines refer to this menu.
    ::Engine::RoutineScheduler::Stop(_everyFrame);
    ::Engine::RoutineScheduler::Stop(_everyInterval);
}

::Engine::Ref<::Engine::GameObject> QLSDKDebug::DebugObject() const {
    // Empty when there is no builder or no core view was made, which turns SetDebugActive into a
    // call without effect.
    auto core = _debugBuilder ? _debugBuilder->CoreView : ::Engine::Ref<DebugCoreView>();
    return core ? core->gameObject() : ::Engine::Ref<::Engine::GameObject>();
}

void QLSDKDebug::SetDebugActive(bool active) {
    if (auto object = DebugObject()) object->SetActive(active);
}

void QLSDKDebug::StartRoutines() {
    // The menu is passed as a parameter instead of being captured, because the routine outlives
    // this function and its lambda, and parameters are kept in the routine's own frame.
    auto everyFrame = [](QLSDKDebug* self) -> ::Engine::Routine {
        for (;;) {
            for (auto& element : self->_objectsToUpdateEveryFrame)
                if (element) element->UpdateActivityIfNeeded();
            co_await ::Engine::NextFrame{};
        }
    };
    auto everyInterval = [](QLSDKDebug* self) -> ::Engine::Routine {
        // Waits in real time rather than game time, so the refresh does not depend on the game's
        // time scale.
        const ::Engine::WaitForSecondsRealtime wait{DebugObjectUpdateInterval};
        for (;;) {
            for (auto& element : self->_objectsToUpdateEveryInterval)
                if (element) element->UpdateActivityIfNeeded();
            co_await wait;
        }
    };
    Core::Quenlo::Instance();  // the SDK's persistent object holds the runner
    auto locator = Core::Quenlo::ServiceLocator();
    // Without a locator or runner the menu still opens and closes, but tracked elements are not
    // refreshed by themselves; UpdateTab and the update actions still work.
    if (auto runner = locator ? locator->Resolve<Core::IRoutineRunner>() : nullptr) {
        _everyFrame = runner->Run(everyFrame(this));
        _everyInterval = runner->Run(everyInterval(this));
    }
}

void QLSDKDebug::OpenTab(const std::string& tabName) {
    // Opening the open tab again is skipped, which spares a needless hide, show and refit.
    if (tabName == _activeTab || !_debugBuilder) return;
    std::vector<std::string> path;
    DebugConfig::TryGetPathToOption(tabName, _debugConfig.Config(), path);
    // Returns before anything is hidden, so an unknown name leaves the current tab in place.
    if (path.empty()) return;  // not in the tree
    OpenPanelsOnPath(path);
    // Must run before _activeTab changes, because it finds the content to hide by that label.
    CloseActiveContent();
    // The last entry of the path is what gets shown and remembered, not tabName itself.
    const std::string& leaf = path.back();
    auto found = _debugBuilder->Content.find(leaf);
    if (found != _debugBuilder->Content.end() && found->second) found->second->gameObject()->SetActive(true);
    _activeTab = leaf;
    // The visible panels may have changed the height of the tabs area, so the content is fitted a
    // frame later.
    if (auto core = _debugBuilder->CoreView) core->UpdateContainer(1);
}

void QLSDKDebug::OpenPanelsOnPath(const std::vector<std::string>& path) {
    if (!_debugBuilder) return;
    // The loop ends at the shorter of the two lengths, so neither the levels nor the path is read
    // past its end.
    const int depths = static_cast<int>(_debugBuilder->TabLevels.size());
    for (int d = 0; d < depths && d < static_cast<int>(path.size()); ++d) {
        for (auto& panel : _debugBuilder->TabLevels[d]) {
            if (!panel) continue;
            // Of the panels at one depth, the one whose parent tab lies on the path is shown and
            // the rest are hidden. For a path of A, B, C, depth 0 shows the panel of A with B
            // highlighted, and depth 1 shows the panel of B with C highlighted.
            const bool active = panel->Parent && panel->Parent->Label == path[d];
            panel->gameObject()->SetActive(active);
            if (active)
                panel->SetTabActive(d + 1 < static_cast<int>(path.size()) ? path[d + 1] : std::string());
        }
    }
}

void QLSDKDebug::CloseActiveContent() {
    if (!_debugBuilder) return;
    // Before the first tab is opened the label matches no content, and nothing is hidden.
    auto found = _debugBuilder->Content.find(_activeTab);
    if (found != _debugBuilder->Content.end() && found->second) found->second->gameObject()->SetActive(false);
}

void QLSDKDebug::UpdateTab(const std::string& tabName) {
    auto found =
        _debugBuilder ? _debugBuilder->Content.find(tabName) : decltype(_debugBuilder->Content.end()){};
    // The builder is tested first. Without one, found is a default iterator that must not be
    // compared, and the short circuit prevents that.
    if (!_debugBuilder || found == _debugBuilder->Content.end() || !found->second) {
        LogError(NoMenuData(tabName));
        return;
    }
    // Refreshes every section of the tab on demand, including elements that are not on either
    // tracked list.
    for (auto& [name, section] : found->second->ContentSections)
        if (section) section->UpdateElements();
}

::Engine::Ref<::Engine::RectTransform> QLSDKDebug::GetContainerForElement(const std::string& tabName,
                                                                          const std::string& section) {
    auto found =
        _debugBuilder ? _debugBuilder->Content.find(tabName) : decltype(_debugBuilder->Content.end()){};
    if (!_debugBuilder || found == _debugBuilder->Content.end() || !found->second) {
        LogError(NoMenuData(tabName));
        return {};
    }
    // The section is looked up here first, so adding a second element to it does not log the
    // warning that AddSection gives for a repeated name.
    auto& sections = found->second->ContentSections;
    auto existing = sections.find(section);
    auto target =
        existing != sections.end() ? existing->second : _debugBuilder->AddSection(section, found->second);
    // Empty if the section could not be made or has no container; CreateElement then gives up
    // without instantiating anything.
    return target ? target->Container() : ::Engine::Ref<::Engine::RectTransform>();
}

template <class T>
::Engine::Ref<T> QLSDKDebug::CreateElement(const ::Engine::Ref<::Engine::GameObject>& prefab,
                                           const std::string& tabName, const std::string& section) {
    // The container is resolved before the prefab is tested, so an unknown tab is logged, and a
    // new section is added, even when the template is missing.
    auto container = GetContainerForElement(tabName, section);
    if (!container || !prefab) return {};
    auto object = ::Engine::Instantiate(prefab, container->transform());
    return object->template GetComponent<T>();
}

void QLSDKDebug::Track(const ::Engine::Ref<DebugObjectWithStateUpdate>& element, bool updateEveryFrame) {
    (updateEveryFrame ? _objectsToUpdateEveryFrame : _objectsToUpdateEveryInterval).push_back(element);
}

QLSDKDebug::UpdateAction QLSDKDebug::ActivityAction(
    const ::Engine::Ref<DebugObjectWithStateUpdate>& element) {
    // With no element there is nothing to update, and the caller gets an empty action, which it
    // has to test before calling.
    if (!element) return nullptr;
    // The action holds its own reference and tests it at each call, so it may be kept and called
    // after the element is gone.
    return [element] {
        if (element) element->UpdateActivity();
    };
}

::Engine::Ref<DebugButton> QLSDKDebug::CreateButton(const std::string& tabName, const std::string& section,
                                                    const std::string& label, Check isAutoUpdate,
                                                    Check isActive, std::function<void()> onClick,
                                                    bool updateEveryFrame) {
    // The template is empty when the debug objects failed to load, and CreateElement answers that
    // with an empty reference.
    auto element =
        CreateElement<DebugButton>(_debugObjects ? _debugObjects->Button : nullptr, tabName, section);
    if (!element) return element;
    element->Init(label, std::move(onClick));
    // Read before the move in the next line, since a moved-from function no longer tells whether a
    // check was given. An element without one is never put on a refresh list.
    const bool tracked = static_cast<bool>(isAutoUpdate);
    element->InitUpdate(std::move(isAutoUpdate), std::move(isActive));
    if (tracked) Track(element, updateEveryFrame);
    return element;
}

::Engine::Ref<DebugButton> QLSDKDebug::CreateButton(const std::string& tabName, const std::string& section,
                                                    const std::string& label, Check isActive,
                                                    std::function<void()> onClick,
                                                    UpdateAction* updateActivity) {
    auto element =
        CreateElement<DebugButton>(_debugObjects ? _debugObjects->Button : nullptr, tabName, section);
    // Written before the early return, so after a failed creation the caller's variable holds an
    // empty action and not an older one.
    if (updateActivity) *updateActivity = ActivityAction(element);
    if (!element) return element;
    element->Init(label, std::move(onClick));
    // No automatic check is passed and the element is not tracked: the caller refreshes it through
    // updateActivity or UpdateTab.
    element->InitUpdate(nullptr, std::move(isActive));
    return element;
}

::Engine::Ref<DebugSlider> QLSDKDebug::CreateSlider(const std::string& tabName, const std::string& section,
                                                    const std::string& label, const SliderSetup& sliderSetup,
                                                    Check isAutoUpdate, Check isActive,
                                                    std::function<void(float)> onChange,
                                                    bool updateEveryFrame) {
    auto element =
        CreateElement<DebugSlider>(_debugObjects ? _debugObjects->Slider : nullptr, tabName, section);
    if (!element) return element;
    element->SetupSlider(sliderSetup);
    // isActive is passed without a move because InitUpdate still needs it below; only the last use
    // may move it.
    element->Init(label, isActive, std::move(onChange));
    const bool tracked = static_cast<bool>(isAutoUpdate);
    element->InitUpdate(std::move(isAutoUpdate), std::move(isActive));
    if (tracked) Track(element, updateEveryFrame);
    return element;
}

::Engine::Ref<DebugSlider> QLSDKDebug::CreateSlider(const std::string& tabName, const std::string& section,
                                                    const std::string& label, const SliderSetup& sliderSetup,
                                                    Check isActive, std::function<void(float)> onChange,
                                                    UpdateAction* updateActivity) {
    auto element =
        CreateElement<DebugSlider>(_debugObjects ? _debugObjects->Slider : nullptr, tabName, section);
    if (updateActivity) *updateActivity = ActivityAction(element);
    if (!element) return element;
    element->SetupSlider(sliderSetup);
    // As in the tracked overload, the check is used twice, so the move waits for InitUpdate.
    element->Init(label, isActive, std::move(onChange));
    element->InitUpdate(nullptr, std::move(isActive));
    return element;
}

::Engine::Ref<DebugInfo> QLSDKDebug::CreateInfo(const std::string& tabName, const std::string& section,
                                                const std::string& label, const std::string& info) {
    auto element = CreateElement<DebugInfo>(_debugObjects ? _debugObjects->Info : nullptr, tabName, section);
    // Fixed text has nothing to refresh, so neither InitUpdate nor Track is called.
    if (element) element->DisplayInfo(label, info);
    return element;
}

::Engine::Ref<DebugInfo> QLSDKDebug::CreateInfo(const std::string& tabName, const std::string& section,
                                                const std::string& label, std::function<std::string()> info,
                                                Check isUpdateNeeded, bool updateEveryFrame) {
    auto element = CreateElement<DebugInfo>(_debugObjects ? _debugObjects->Info : nullptr, tabName, section);
    if (!element) return element;
    element->DisplayInfo(label, std::move(info));
    const bool tracked = static_cast<bool>(isUpdateNeeded);
    // The activity check is constantly true, because an info line has no inactive state of its
    // own; isUpdateNeeded decides about the refresh.
    element->InitUpdate(std::move(isUpdateNeeded), [] { return true; });
    if (tracked) Track(element, updateEveryFrame);
    return element;
}

::Engine::Ref<DebugInfo> QLSDKDebug::CreateInfo(const std::string& tabName, const std::string& section,
                                                const std::string& label, std::function<std::string()> info,
                                                UpdateAction* updateActivity) {
    auto element = CreateElement<DebugInfo>(_debugObjects ? _debugObjects->Info : nullptr, tabName, section);
    // The returned action is the way to have the text function read again here, as the element is
    // on no refresh list.
    if (updateActivity) *updateActivity = ActivityAction(element);
    if (!element) return element;
    element->DisplayInfo(label, std::move(info));
    element->InitUpdate(nullptr, [] { return true; });
    return element;
}

::Engine::Ref<DebugToggle> QLSDKDebug::CreateToggle(const std::string& tabName, const std::string& section,
                                                    const std::string& label, bool initialValue,
                                                    Check isAutoUpdate, Check isActive,
                                                    std::function<void(bool)> onChange,
                                                    bool updateEveryFrame) {
    auto element =
        CreateElement<DebugToggle>(_debugObjects ? _debugObjects->Toggle : nullptr, tabName, section);
    if (!element) return element;
    // The initial value is set before the action is attached, so setting it up cannot call
    // onChange.
    element->SetStatus(label, initialValue);
    element->SetToggleAction(std::move(onChange));
    const bool tracked = static_cast<bool>(isAutoUpdate);
    element->InitUpdate(std::move(isAutoUpdate), std::move(isActive));
    if (tracked) Track(element, updateEveryFrame);
    return element;
}

::Engine::Ref<DebugToggle> QLSDKDebug::CreateToggle(const std::string& tabName, const std::string& section,
                                                    const std::string& label, bool initialValue,
                                                    Check isActive, std::function<void(bool)> onChange,
                                                    UpdateAction* updateActivity) {
    auto element =
        CreateElement<DebugToggle>(_debugObjects ? _debugObjects->Toggle : nullptr, tabName, section);
    if (updateActivity) *updateActivity = ActivityAction(element);
    if (!element) return element;
    // Same order as in the tracked overload: value first, action second, so creation does not look
    // like a change by the user.
    element->SetStatus(label, initialValue);
    element->SetToggleAction(std::move(onChange));
    element->InitUpdate(nullptr, std::move(isActive));
    return element;
}

::Engine::Ref<DebugStatus> QLSDKDebug::CreateStatus(const std::string& tabName, const std::string& section,
                                                    const std::string& label, bool initialValue,
                                                    Check isAutoUpdate, Check isActive,
                                                    bool updateEveryFrame) {
    auto element =
        CreateElement<DebugStatus>(_debugObjects ? _debugObjects->Status : nullptr, tabName, section);
    if (!element) return element;
    element->SetStatus(label, initialValue);
    // A status has no callback, so its check is the only thing that changes it after the initial
    // value; without isAutoUpdate the tracked lists leave it alone.
    const bool tracked = static_cast<bool>(isAutoUpdate);
    element->InitUpdate(std::move(isAutoUpdate), std::move(isActive));
    if (tracked) Track(element, updateEveryFrame);
    return element;
}

::Engine::Ref<DebugStatus> QLSDKDebug::CreateStatus(const std::string& tabName, const std::string& section,
                                                    const std::string& label, bool initialValue,
                                                    Check isActive, UpdateAction* updateActivity) {
    auto element =
        CreateElement<DebugStatus>(_debugObjects ? _debugObjects->Status : nullptr, tabName, section);
    if (updateActivity) *updateActivity = ActivityAction(element);
    if (!element) return element;
    element->SetStatus(label, initialValue);
    // Refreshed only on request, as with the other overloads that take an updateActivity.
    element->InitUpdate(nullptr, std::move(isActive));
    return element;
}

::Engine::Ref<DebugDropdown> QLSDKDebug::CreateDropdown(const std::string& tabName,
                                                        const std::string& section, const std::string& label,
                                                        std::vector<std::string> options, int initial,
                                                        std::function<void(int)> onSelected) {
    auto element =
        CreateElement<DebugDropdown>(_debugObjects ? _debugObjects->Dropdown : nullptr, tabName, section);
    // Dropdowns report through onSelected alone. They get no activity check here and are not
    // tracked, so their options stay as given at creation.
    if (element) element->Init(label, std::move(options), initial, std::move(onSelected));
    return element;
}

::Engine::Ref<DebugInputField> QLSDKDebug::CreateInputField(const std::string& tabName,
                                                            const std::string& section,
                                                            const std::string& label,
                                                            const std::string& initial,
                                                            std::function<void(std::string)> onChanged) {
    auto element =
        CreateElement<DebugInputField>(_debugObjects ? _debugObjects->InputField : nullptr, tabName, section);
    // Like the dropdown, set up once and not tracked; changes come back through onChanged.
    if (element) element->Init(label, initial, std::move(onChanged));
    return element;
}

// Registers the template holder, the views and the elements in one place. A new view or element
// class that templates use belongs in these lists too.
void RegisterTypes() {
    ::Engine::RegisterTypesOf<DebugObjects, DebugEntry, DebugCoreView, TabView, DebugTabPanel, TabContent,
                              ContentSection, DebugWidget, FpsCounter, Draggable>();
    ::Engine::RegisterTypesOf<DebugObjectWithStateUpdate, DebugButton, DebugStatus, DebugToggle,
                              SliderBasedObject, DebugSlider, DebugInfo, DebugDropdown, DebugInputField,
                              DebugInstaller>();
}

}  // namespace QuenloSDK::Module::Debug
