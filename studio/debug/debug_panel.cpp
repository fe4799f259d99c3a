/*
 * Assembles the overlay's element tree and switches it on and off. The first OnEnable adopts the
 * object's UI document if there is one, lets Initialize wire side menu, header, tabs and widget
 * layer together, then applies the two style sheets. After that Update polls touches and the key
 * and hands over to ToggleDrawing, which flips the document root and raises the state event.
 * Safe-area spacers are kept per parent element but sized from one shared table of named pixel
 * amounts. Initialize finds its elements by name, so the layout must exist before it runs.
 */
#include "studio/debug/debug_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/instantiate.h"
#include "engine/assets/resources.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/run_on_load.h"
#include "engine/core/screen.h"
#include "engine/ui/ui_layout_document.h"
#include "engine/ui/ui_panel.h"
#include "studio/debug/content_provider.h"
#include "studio/debug/label_auto_fit.h"
#include "studio/debug/style_classes.h"

namespace Tarnwick::Core::Runtime::Debugging {

namespace {
// Fingers that stay down would otherwise toggle the panel every frame. After a toggle the next 20
// updates only count down, and the 21st may toggle again.
constexpr int kMultitouchCooldownFrames = 20;

// nearbyint follows the current rounding mode, by default to nearest with ties to even: 2.5 gives
// 2, 3.5 gives 4.
int RoundHalfEven(double v) {
    return static_cast<int>(std::nearbyint(v));
}
}  // namespace

void BaseSettings::Describe(::Engine::TypeBuilder<BaseSettings>& t) {
    t.Field("hideButton", &BaseSettings::hideButton).Public();
    t.Field("activateWithMultitouch", &BaseSettings::activateWithMultitouch).Public();
    t.Field("_firstProvider", &BaseSettings::_firstProvider).SerializeField();
    t.Field("hideAtStart", &BaseSettings::hideAtStart).Public();
}

void DebugPanel::Describe(::Engine::TypeBuilder<DebugPanel>& t) {
    t.Field("_baseSettings", &DebugPanel::_baseSettings).SerializeField();
    t.Field("_useStaticBinding", &DebugPanel::_useStaticBinding).SerializeField();
    t.Field("_defaultStyleSheet", &DebugPanel::_defaultStyleSheet).SerializeField();
    t.Field("_defaultWidgetsStyleSheet", &DebugPanel::_defaultWidgetsStyleSheet).SerializeField();
    t.Field("_sortingOrder", &DebugPanel::_sortingOrder).SerializeField();
}

void DebugPanel::RegisterElementTypes() {
    using ::Engine::UIElements::ElementFactory;
    ElementFactory::Register("SideMenu", [] { return Make<SideMenu>(); });
    ElementFactory::Register("ContentsHeader", [] { return Make<ContentsHeader>(); });
    ElementFactory::Register("LabelAutoFit", [] { return Make<LabelAutoFit>(); });
}

void DebugPanel::RegisterRunOnLoad() {
    ::Engine::RunOnLoad::Register(::Engine::RunOnLoadPhase::AfterFirstSceneLoad, "DebugPanel.Create", [] {
        // Having no such prefab is a normal case and ends quietly, with no panel created.
        if (!::Engine::Resources::Exists(PrefabPath)) return;
        auto prefab = ::Engine::Resources::Load<::Engine::GameObject>(PrefabPath);
        if (!prefab) return;
        auto panel = ::Engine::Instantiate(prefab);
        panel->set_name(prefab->name());
        ::Engine::Object::DontDestroyOnLoad(panel);
    });
}

// Swaps the roots made by the constructor for those of the UI document. Without that component it
// returns early and the constructor's roots stay in use.
void DebugPanel::UseDocument() {
    _uiDocument = gameObject()->GetComponent<::Engine::UIDocument>();
    if (!_uiDocument) return;
    // The factory must know these type names before EnsureBuilt creates elements from the layout.
    RegisterElementTypes();
    _uiDocument->EnsureBuilt();
    _panelRoot = _uiDocument->rootPointer();
    _documentRoot = _uiDocument->documentRootPointer();
}

void DebugPanel::ApplyStyleSheet(const ::Engine::Ref<::Engine::TextAsset>& sheet, Element& tree) {
    if (!sheet) return;
    ::Engine::Debug::Guarded(
        [&] {
            // The sheet's name is listed on the tree's parent, while its rules are applied to the
            // tree itself. A tree without a parent gets just the rules.
            if (tree.parent()) tree.parent()->styleSheets().push_back(sheet->name());
            ::Engine::UIElements::StyleSheet::Parse(sheet->text(), sheet->name()).ApplyToTree(tree);
        },
        this);
}

// The element names have to match those Initialize queries; a renamed one ends the build early.
void BuildDefaultLayout(Element& root, float sideMenuWidth) {
    auto menu = Make<SideMenu>("SideMenu");
    menu->style().width = sideMenuWidth;
    // The menu starts just outside the left edge: a width of 300 gives left -300.
    menu->style().left = -sideMenuWidth;
    menu->Add(Make<Element>("SidePanelContent"));
    root.Add(menu);
    root.Add(Make<Button>("", "MenuCancelPlaceholder"));
    auto parent = Make<Element>("ContentParent");
    parent->Add(Make<ContentsHeader>("ContentHeader"));
    parent->Add(Make<Element>("ContentContainer"));
    root.Add(parent);
}

DebugPanel::DebugPanel()
    : _panelRoot(Make<Element>("PanelRoot")), _documentRoot(Make<Element>("DocumentRoot")) {
    _panelRoot->MakePanelRoot();
    _panelRoot->Add(_documentRoot);
    // Indexing creates an empty table for the zone, which sums to 0.
    _safeAreaModifiers[SafeAreaZone::Top];
    _safeAreaModifiers[SafeAreaZone::Bottom];
}

DebugPanel::~DebugPanel() = default;

// The order matters on the first enable: UseDocument may replace both roots, Initialize then fills
// them and creates the widget layer, and only then is there something for the style sheets to
// apply to.
void DebugPanel::OnEnable() {
    if (!_initialized) {
        UseDocument();
        Initialize();
        ApplyStyleSheet(_defaultStyleSheet, *_documentRoot);
        if (_widgetsParent) ApplyStyleSheet(_defaultWidgetsStyleSheet, *_widgetsParent);
    }
    // Only a panel without a UI document registers its own root. Token 0 means not registered, so
    // a repeated enable adds no second entry.
    if (!_uiDocument && _panelToken == 0)
        _panelToken = ::Engine::UIElements::Panels::Add(_panelRoot, _sortingOrder);
}

void DebugPanel::OnDisable() {
    if (_panelToken != 0) ::Engine::UIElements::Panels::Remove(_panelToken);
    // Resetting the token lets the next OnEnable register again and makes the extra call from
    // OnDestroy do nothing.
    _panelToken = 0;
}

void DebugPanel::OnDestroy() {
    OnDisable();
}

Element* DebugPanel::Q(const std::string& elementName) {
    Element* found = _documentRoot->Q(elementName);
    if (!found) ::Engine::Debug::LogError("Query element with name " + elementName + " not found");
    return found;
}

void DebugPanel::LogTypedQueryError(const std::string& name, const std::string& typeName) const {
    ::Engine::Debug::LogError(
        ::Engine::Format("Query element with name {0} and type {1} not found", name, typeName));
}

std::shared_ptr<Button> DebugPanel::MakeHeaderButton(const std::string& cls) {
    auto b = Make<Button>();
    b->AddToClassList(StyleClasses::headerButton);
    b->AddToClassList(cls);
    return b;
}

void DebugPanel::Initialize() {
    // Set before any of the early returns below, so a build cut short by a missing element is not
    // tried again on the next enable. ClearEditorState resets it.
    _initialized = true;
    _contentProviders = gameObject()->GetComponents<ContentProvider>();
    _documentRoot->AddToClassList(StyleClasses::debugPanelRoot);
    CreateSafeAreaZones(*_documentRoot);

    _widgetsParent = Make<Element>(WIDGETS_PARENT_NAME);
    _widgetsContent = Make<Element>("WidgetsContent");
    // Both layers ignore picking, so the full-width layer itself does not catch pointer input.
    _widgetsParent->pickingMode = PickingMode::Ignore;
    _widgetsContent->pickingMode = PickingMode::Ignore;
    // Without a layout pass the widget layer spans the screen.
    _widgetsContent->style().width = static_cast<float>(::Engine::Screen::width());
    _widgetsParent->Add(_widgetsContent);
    // The widget layer is a sibling of the document root, not its child, which is why hiding the
    // document root in ToggleDrawing leaves it visible.
    _panelRoot->Insert(0, _widgetsParent);
    CreateSafeAreaZones(*_widgetsParent);

    _sideMenu = Q<SideMenu>("SideMenu");
    if (!_sideMenu) return;
    _sideMenu->AddToClassList(StyleClasses::background);
    // The content makes room for the open menu: with a resolved width of 300 its left goes to 300,
    // and back to 0 on closing.
    _sideMenu->onVisibleChanged().Add([this](bool open) {
        if (_contentParent) _contentParent->style().left = open ? _sideMenu->resolvedWidth() : 0.0f;
    });
    // Unlike the menu and content elements, a missing placeholder is logged but does not end the
    // build.
    if (Element* cancel = Q("MenuCancelPlaceholder")) _sideMenu->RegisterCancelButton(*cancel);

    _contentParent = Q("ContentParent");
    if (!_contentParent) return;
    _contentRoot = Q("ContentContainer");
    if (!_contentRoot) return;
    // Asks the root directly instead of the panel's own Q, so a missing header ends the build
    // without an error message.
    _contentHeader = _documentRoot->Q<ContentsHeader>("ContentHeader");
    if (!_contentHeader) return;

    _contentHeader->AddToClassList(StyleClasses::background);
    auto menuButton = MakeHeaderButton("dp-menu-button");
    menuButton->onClick().Add([this] { _sideMenu->ToggleMenu(); });
    _contentHeader->Insert(0, menuButton);
    auto closeButton = MakeHeaderButton("dp-close-button");
    closeButton->onClick().Add([this] { ToggleDrawing(); });
    _contentHeader->Add(closeButton);

    // Sorts a copy, so _contentProviders keeps component order. Priorities 5, 1, 5 become 1, 5, 5,
    // with the two fives in their original order.
    auto ordered = _contentProviders;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a->GetTabPriority() < b->GetTabPriority(); });
    Element* tabsRoot = _sideMenu->Content();
    for (auto& provider : ordered) {
        auto [group, tab] = provider->CreateProvider(*this);
        _tabElements[provider.Get()] = tab;
        _contentRoot->Add(group);
        // Each group starts disabled; the tab set-up after the loop receives the tab to begin
        // with.
        group->SetEnabled(false);
        if (tabsRoot) tabsRoot->Add(tab);
        _sideMenu->RegisterCancelButton(*tab);
        // The cast gives null for providers without internal content. For the others that content
        // is added before their own.
        if (auto* internal = dynamic_cast<IInternalContentProvider*>(provider.Get()))
            internal->PopulateInternalContent();
        provider->PopulateContent();
    }

    // Stays null when the option is off or the chosen provider has no tab on this object.
    TabElement* first = nullptr;
    if (_baseSettings._firstProvider.Enabled) {
        auto it = _tabElements.find(_baseSettings._firstProvider.Value.Get());
        if (it != _tabElements.end()) first = it->second.get();
    }
    if (tabsRoot) TabElement::Initialize(*tabsRoot, first);
    // This is a toggle, not a hide, so it relies on the document root still being enabled here.
    // Listeners already attached get a state event with false.
    if (_baseSettings.hideAtStart) ToggleDrawing();
}

std::vector<TabElement*> DebugPanel::Tabs() const {
    if (!_sideMenu || !_sideMenu->Content()) return {};
    return TabElement::GetTabs(*_sideMenu->Content());
}

void DebugPanel::ToggleDrawing() {
    // The new state comes from the root's own flag, not from _isEnabledPanel, which merely mirrors
    // it for callers.
    bool state = !_documentRoot->enabledSelf();
    _isEnabledPanel = state;
    _documentRoot->SetEnabled(state);
    _documentRoot->style().visible = state;
    if (!state)
        for (auto* repeat : _documentRoot->QueryAll<RepeatButton>()) repeat->Release();
    // Runs in both directions, so an open menu is closed whether the panel is being shown or
    // hidden.
    if (_sideMenu && _sideMenu->IsMenuOpened()) _sideMenu->ToggleMenu();
    // Raised last, so a listener that reads EnableState or the tree sees the new state.
    _onEnableStateChanged->Raise(state);
}

void DebugPanel::Update() {
    if (_baseSettings.activateWithMultitouch.Enabled) {
        if (_afterMultitouchFrames > 0) {
            --_afterMultitouchFrames;
        } else if (::Engine::Input::touchCount() >= _baseSettings.activateWithMultitouch.Value) {
            ToggleDrawing();
            _afterMultitouchFrames = kMultitouchCooldownFrames;
        }
    }
    // The phone's back button arrives as Escape; it must not open the panel.
    const ::Engine::KeyCode key = _baseSettings.hideButton.Value;
    // The exception covers Escape alone; another configured key toggles even in a frame where the
    // back button is down.
    if (_baseSettings.hideButton.Enabled && ::Engine::Input::GetKeyDown(key) &&
        !(key == ::Engine::KeyCode::Escape && ::Engine::Input::backButtonDown()))
        ToggleDrawing();
}

void DebugPanel::CreateSafeAreaZones(Element& parent) {
    // Entries are keyed by the parent's address, so the document root and the widget layer each
    // have their own pair of spacers.
    auto& zones = _safeAreaElements[&parent];
    auto top = Make<Element>("SafeAreaTop");
    auto bottom = Make<Element>("SafeAreaBottom");
    top->pickingMode = bottom->pickingMode = PickingMode::Ignore;
    for (auto* spacer : {top.get(), bottom.get()}) {
        spacer->style().height = 0.0f;
        // Keeps tall content from squeezing the spacers below their height.
        spacer->style().flexShrink = 0.0f;
    }
    parent.Insert(0, top);
    parent.Add(bottom);
    zones[SafeAreaZone::Top] = top;
    zones[SafeAreaZone::Bottom] = bottom;
    const double height = ::Engine::Screen::height();
    const auto safe = ::Engine::Screen::safeArea();
    // The safe area is measured from the bottom. On a height of 2400 with y 48 and safe height
    // 2232, the top gets 2400 - 2232 - 48 = 120 and the bottom 48. The fixed reason key is
    // overwritten, so a second parent does not count the insets twice.
    _safeAreaModifiers[SafeAreaZone::Top][DefaultSafeAreaReason] =
        RoundHalfEven(height - safe.height - safe.y);
    _safeAreaModifiers[SafeAreaZone::Bottom][DefaultSafeAreaReason] = RoundHalfEven(safe.y);
    UpdateSafeArea(SafeAreaZone::Top);
    UpdateSafeArea(SafeAreaZone::Bottom);
}

// Amounts under different reasons add up, while a repeated reason replaces its earlier amount; a
// size of 0 cancels it.
void DebugPanel::SetSafeAreaModifier(SafeAreaZone zone, const std::string& reason, int size) {
    if (zone != SafeAreaZone::Top && zone != SafeAreaZone::Bottom)
        throw ::Engine::Exception("Missing resolution data");
    _safeAreaModifiers[zone][reason] = size;
    UpdateSafeArea(zone);
}

void DebugPanel::UpdateSafeArea(SafeAreaZone zone) {
    if (zone != SafeAreaZone::Top && zone != SafeAreaZone::Bottom)
        throw ::Engine::Exception("Missing resolution data");
    long sum = 0;
    for (auto& [reason, size] : _safeAreaModifiers[zone]) sum += size;
    const double height = ::Engine::Screen::height();
    // Pixels become whole percent: 120 plus another reason's 72 on a height of 2400 is 192, or 8
    // percent. A height of 0 gives 0 instead of a division by zero.
    const float percent = height > 0 ? static_cast<float>(RoundHalfEven(sum / height * 100.0)) : 0.0f;
    for (auto& [parent, zones] : _safeAreaElements) {
        auto it = zones.find(zone);
        if (it != zones.end()) it->second->style().heightPercent = percent;
    }
}

float DebugPanel::SafeAreaHeightPercent(Element& parent, SafeAreaZone zone) const {
    auto p = _safeAreaElements.find(&parent);
    if (p == _safeAreaElements.end()) return -1.0f;
    auto z = p->second.find(zone);
    // A spacer whose percentage was never set reports 0, which keeps it apart from the -1 for no
    // spacer.
    return z == p->second.end() ? -1.0f : z->second->style().heightPercent.value_or(0.0f);
}

void DebugPanel::RemoveSafeAreaZones(Element& parent) {
    auto it = _safeAreaElements.find(&parent);
    if (it == _safeAreaElements.end()) return;
    for (auto& [zone, element] : it->second) element->RemoveFromHierarchy();
    _safeAreaElements.erase(it);
}

void DebugPanel::ClearAllSafeAreaZone() {
    // The keys are copied first because RemoveSafeAreaZones erases from the map, which would break
    // a loop running over it.
    std::vector<Element*> parents;
    for (auto& [parent, zones] : _safeAreaElements) parents.push_back(parent);
    for (auto* parent : parents) RemoveSafeAreaZones(*parent);
}

// Detaches tabs, widget layer and spacers, then clears the flag so that the next OnEnable builds
// them anew.
void DebugPanel::ClearEditorState() {
    for (auto& [provider, tab] : _tabElements) tab->RemoveFromHierarchy();
    _tabElements.clear();
    if (_widgetsParent) _widgetsParent->RemoveFromHierarchy();
    ClearAllSafeAreaZone();
    _initialized = false;
}

}  // namespace Tarnwick::Core::Runtime::Debugging
