/*
 * Runs the behaviour of the debug canvas: tab highlights, section folding, content sizing, the
 * floating widget and the frame rate text. A click on a tab view raises Clicked with its tab; the
 * panel that made the view hands the label to QLSDKDebug::OpenTab, which shows the matching panels
 * and content. Several references are looked up on first use and cached in their fields. Size
 * changes run in coroutines that wait for the layout, and a new request stops the one before it.
 * Listeners added in OnEnable are removed in OnDisable, so repeated showing and hiding does not
 * stack them.
 */
#include "publisher-sdk/debug/debug_views.h"

#include <numeric>

#include "engine/assets/instantiate.h"
#include "engine/assets/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/run_on_load.h"
#include "engine/core/text/format.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/waits.h"
#include "engine/storage/stored_settings.h"
#include "publisher-sdk/debug/debug_elements.h"
#include "publisher-sdk/debug/ql_sdk_debug.h"
#include "publisher-sdk/debug/template_refs.h"

namespace QuenloSDK::Module::Debug {

using Templates::Found;

namespace {

// A child's rect transform by name (first level), for templates that leave the reference unset.
::Engine::Ref<::Engine::RectTransform> Child(::Engine::Ref<::Engine::RectTransform>& field,
                                             const ::Engine::Component& owner, const char* name) {
    // A reference that is already set wins, so the search below runs only until it has succeeded
    // once.
    if (field) return field;
    auto t = owner.transform();
    for (int i = 0; t && i < t->childCount(); ++i) {
        auto c = t->GetChild(i);
        // The assignment caches the match and returns it in one step. The first child with the
        // name ends the search even when it has no rect transform; the field then stays empty and
        // the next call searches again.
        if (c->gameObject()->name() == name) return field = c->GetComponent<::Engine::RectTransform>();
    }
    return field;
}

void SetHeight(const ::Engine::Ref<::Engine::RectTransform>& rect, float height) {
    if (rect) rect->SetSizeWithCurrentAnchors(::Engine::RectTransform::Axis::Vertical, height);
}

::Engine::Vector2 Anchored(const ::Engine::Ref<::Engine::RectTransform>& rect) {
    // Reads the local position, the same value SetAnchored writes, so a position stored by the
    // widget comes back to the same place. Both helpers dereference rect without a test, so
    // callers check it first.
    const auto p = rect->transform()->localPosition();
    return {p.x, p.y};
}

void SetAnchored(const ::Engine::Ref<::Engine::RectTransform>& rect, ::Engine::Vector2 v) {
    auto t = rect->transform();
    const auto p = t->localPosition();
    // z is carried over from the current position, since a 2D move must not change the depth.
    t->set_localPosition({v.x, v.y, p.z});
}

}  // namespace

// --- core view

void DebugCoreView::Describe(::Engine::TypeBuilder<DebugCoreView>& t) {
    t.Field("_rectTransform", &DebugCoreView::_rectTransform).SerializeField();
    t.Field("_tabsParent", &DebugCoreView::_tabsParent).SerializeField();
    t.Field("_contentParent", &DebugCoreView::_contentParent).SerializeField();
    t.Field("_closeButton", &DebugCoreView::_closeButton).SerializeField();
}

::Engine::Ref<::Engine::RectTransform> DebugCoreView::TabsParent() {
    return Child(_tabsParent, *this, "Tabs");
}
::Engine::Ref<::Engine::RectTransform> DebugCoreView::ContentParent() {
    return Child(_contentParent, *this, "Content");
}

void DebugCoreView::Awake() {
    if (!_rectTransform) _rectTransform = GetComponent<::Engine::RectTransform>();
    ::Engine::Object::DontDestroyOnLoad(gameObject());
}

void DebugCoreView::OnEnable() {
    // The close button has no lookup by name: if the template leaves it empty, no close listener
    // is added.
    if (_closeButton)
        _closeToken =
            _closeButton->onClick().AddListener([] { QLSDKDebug::Instance().SetDebugActive(false); });
    // Each showing fits the content again, because UpdateContainer starts nothing while the view
    // is inactive.
    UpdateContainer(1);
}

void DebugCoreView::OnDisable() {
    if (_closeButton) _closeButton->onClick().RemoveListener(_closeToken);
}

void DebugCoreView::UpdateContainer(int framesCount) {
    // Drops a fit that is still waiting, so the latest request alone sets the height.
    StopCoroutine(_fit);
    if (!isActiveAndEnabled()) return;
    // The lambda captures nothing and gets the view and the frame count as parameters. Parameters
    // are kept in the coroutine's own frame, while captures would live in the lambda object, which
    // is gone before the wait ends.
    _fit = StartCoroutine([](DebugCoreView* self, int frames) -> ::Engine::Routine {
        co_await ::Engine::WaitForFrames{frames};
        auto tabs = self->TabsParent();
        auto content = self->ContentParent();
        // Checked after the wait, as the references are resolved only then. With any of the three
        // absent the content keeps its height.
        if (!self->_rectTransform || !tabs || !content) co_return;
        // With a view 600 high, tabs 80 high and the tabs at y -10, the content gets 600 - 80 - 10
        // = 510.
        SetHeight(content,
                  self->_rectTransform->sizeDelta().y - tabs->sizeDelta().y + tabs->anchoredPosition().y);
    }(this, framesCount));
}

// --- tabs

void TabView::Describe(::Engine::TypeBuilder<TabView>& t) {
    t.Field("_button", &TabView::_button).SerializeField();
    t.Field("_tabLabel", &TabView::_tabLabel).SerializeField();
    t.Field("_background", &TabView::_background).SerializeField();
    t.Field("_active", &TabView::_active).SerializeField();
    t.Field("_inactive", &TabView::_inactive).SerializeField();
}

::Engine::Ref<::Engine::Button> TabView::button() {
    return Found(_button, *this);
}

void TabView::SetTab(Tab* tab) {
    // The view keeps a plain pointer and does not own the tab, which must outlive it. A null tab
    // is stored too, but leaves the label text as it was.
    _tab = tab;
    if (Found(_tabLabel, *this) && tab) _tabLabel->set_text(tab->Label);
}

void TabView::SetActive(bool active) {
    // Kept apart from the colour, so IsHighlighted is right even for a template without a
    // background image.
    _highlighted = active;
    if (Found(_background, *this)) _background->set_color(active ? _active : _inactive);
}

void TabView::OnEnable() {
    // The lambda reads _tab when the click happens, not when the listener is added, so the view
    // may be enabled before SetTab has run.
    if (button()) button()->onClick().AddListener([this] { Clicked.Raise(_tab); });
}

void TabView::OnDisable() {
    // No token is kept for this listener, so the button is cleared as a whole; a listener added to
    // it elsewhere at run time would go as well.
    if (_button) _button->onClick().RemoveAllListeners();
}

void DebugTabPanel::Describe(::Engine::TypeBuilder<DebugTabPanel>& t) {
    t.Field("_rectTransform", &DebugTabPanel::_rectTransform).SerializeField();
    t.Field("_tabViewPrefab", &DebugTabPanel::_tabViewPrefab).SerializeField();
}

void DebugTabPanel::AddTab(Tab& tab) {
    // SetResources must have supplied the prefab before this call; without it the tab gets no
    // button.
    if (!_tabViewPrefab) return;
    auto object = ::Engine::Instantiate(_tabViewPrefab, transform());
    auto view = object->GetComponent<TabView>();
    if (!view) return;
    view->SetTab(&tab);
    object->set_name(tab.Label);
    view->Clicked.Add([this](Tab* clicked) { OnTabClicked(clicked); });
    _tabs.push_back(view);
}

void DebugTabPanel::OnTabClicked(Tab* tab) {
    if (!tab) return;
    // The label is copied first, so the highlight below does not depend on the tab after OpenTab
    // has run.
    const std::string label = tab->Label;
    QLSDKDebug::Instance().OpenTab(label);
    // OpenTab returns early for the tab that is already open, so the panel sets its own highlight
    // here in either case.
    SetTabActive(label);
}

void DebugTabPanel::SetTabActive(const std::string& label) {
    // Highlights by label, so two tabs of one panel with the same label would light up together. A
    // label that matches no tab turns every highlight in the panel off.
    for (auto& view : _tabs)
        if (view) view->SetActive(view->GetTab() && view->GetTab()->Label == label);
}

// --- content

void TabContent::Describe(::Engine::TypeBuilder<TabContent>& t) {
    t.Field("_rectTransform", &TabContent::_rectTransform).SerializeField();
    t.Field("_contentParent", &TabContent::_contentParent).SerializeField();
}

::Engine::Ref<::Engine::RectTransform> TabContent::ContentParent() {
    if (!_contentParent) _contentParent = GetComponent<::Engine::RectTransform>();
    return _contentParent;
}

void ContentSection::Describe(::Engine::TypeBuilder<ContentSection>& t) {
    t.Field("_contentSizeFitter", &ContentSection::_contentSizeFitter).SerializeField();
    t.Field("_foldButton", &ContentSection::_foldButton).SerializeField();
    t.Field("_foldSignField", &ContentSection::_foldSignField).SerializeField();
    t.Field("_isFolded", &ContentSection::_isFolded).SerializeField();
    t.Field("_label", &ContentSection::_label).SerializeField();
    t.Field("_container", &ContentSection::_container).SerializeField();
}

::Engine::Ref<::Engine::RectTransform> ContentSection::Container() {
    return Child(_container, *this, "Container");
}
::Engine::Ref<::Engine::ContentSizeFitter> ContentSection::contentSizeFitter() {
    // The fitter is sought on the container, not on the section itself, so it can be found only
    // once Container() resolves.
    if (!_contentSizeFitter)
        if (auto container = Container())
            _contentSizeFitter = container->GetComponent<::Engine::ContentSizeFitter>();
    return _contentSizeFitter;
}

bool ContentSection::IsFitterEnabled() {
    auto fitter = contentSizeFitter();
    return fitter && fitter->enabled();
}

::Engine::Ref<::Engine::Button> ContentSection::foldButton() {
    return Found(_foldButton, *this);
}

void ContentSection::SetLabel(const std::string& text) {
    if (_label) _label->set_text(text);
    gameObject()->set_name(text);
}

std::string ContentSection::Label() const {
    return _label ? _label->text() : gameObject()->name();
}

std::string ContentSection::FoldSign() const {
    return _isFolded ? "+" : "-";
}

void ContentSection::UpdateSign() {
    if (_foldSignField) _foldSignField->set_text(FoldSign());
}

void ContentSection::UpdateElements() {
    auto container = Container();
    if (!container) return;
    // Elements without an ActivityCheck are left as they are; the others get the fresh result of
    // their check at once.
    for (auto& element : container->GetComponentsInChildren<DebugObjectWithStateUpdate>(false))
        if (element->ActivityCheck) element->UpdateActivity(element->ActivityCheck());
}

void ContentSection::ToggleFold() {
    _isFolded = !_isFolded;
    UpdateSign();
    RestartFold();
}

void ContentSection::SetFolding(bool isFolded) {
    _isFolded = isFolded;
    UpdateSign();
    // An inactive section just keeps the flag and the sign; OnEnable then starts the fold that
    // applies them.
    if (isActiveAndEnabled()) RestartFold();
}

void ContentSection::RestartFold() {
    // Toggling twice in quick succession must not leave two routines setting the fitter and the
    // height against each other.
    StopCoroutine(_fold);
    if (isActiveAndEnabled()) _fold = StartCoroutine(Fold());
}

::Engine::Routine ContentSection::Fold() {
    // The fitter goes off before the fixed height is set, as it would otherwise size the container
    // back to its content.
    if (auto fitter = contentSizeFitter()) fitter->set_enabled(!_isFolded);
    auto container = Container();
    if (!container) co_return;
    ::Engine::LayoutRebuilder::MarkLayoutForRebuild(container.Get());
    // Gives the layout one frame to take in the changed fitter before the parent is marked and the
    // height is set.
    co_await ::Engine::NextFrame{};
    // Resolved again after the wait, since the container may have gone in the meantime.
    container = Container();
    if (!container) co_return;
    if (auto parent = container->parentRect()) ::Engine::LayoutRebuilder::MarkLayoutForRebuild(parent.Get());
    if (_isFolded) SetHeight(container, 100.0f);
}

void ContentSection::OnEnable() {
    UpdateSign();
    if (foldButton()) _foldToken = _foldButton->onClick().AddListener([this] { ToggleFold(); });
    // Applies the current state, including a SetFolding made while the section was inactive.
    RestartFold();
}

void ContentSection::OnDisable() {
    if (_foldButton) _foldButton->onClick().RemoveListener(_foldToken);
}

// --- widget

void DebugWidget::Describe(::Engine::TypeBuilder<DebugWidget>& t) {
    t.Implements<::Engine::IPointerDownHandler>()
        .Implements<::Engine::IPointerUpHandler>()
        .Implements<::Engine::IBeginDragHandler>()
        .Implements<::Engine::IDragHandler>()
        .Implements<::Engine::IEndDragHandler>();
    t.Field("_panel", &DebugWidget::_panel).SerializeField();
    t.Field("_defaultPosition", &DebugWidget::_defaultPosition).SerializeField();
}

::Engine::Ref<::Engine::RectTransform> DebugWidget::panel() {
    if (!_panel) _panel = GetComponent<::Engine::RectTransform>();
    return _panel;
}

void DebugWidget::OnEnable() {
    auto p = panel();
    if (!p) return;
    p->transform()->SetAsFirstSibling();
    // Testing the X key is enough, because OnEndDrag writes X and Y together.
    if (::Engine::StoredSettings::HasKey(PositionX))
        SetAnchored(p, {::Engine::StoredSettings::GetFloat(PositionX),
                        ::Engine::StoredSettings::GetFloat(PositionY)});
    else
        SetAnchored(p, _defaultPosition);
}

void DebugWidget::OnPointerDown(::Engine::PointerEventData&) {
    // A press starts out as a tap. OnDrag turns it into a drag, and OnPointerUp reads the result.
    _isDrag = false;
}

void DebugWidget::OnDrag(::Engine::PointerEventData& eventData) {
    auto p = panel();
    if (!p) return;
    auto t = p->transform();
    // The pointer position is used directly as the world position, so the object's origin jumps to
    // the pointer; z stays as it was.
    t->set_position({eventData.position.x, eventData.position.y, t->position().z});
    _isDrag = true;
}

void DebugWidget::OnEndDrag(::Engine::PointerEventData&) {
    auto p = panel();
    if (!p) return;
    // The local position is stored, not the world position OnDrag sets, because OnEnable restores
    // a local one.
    const auto at = Anchored(p);
    ::Engine::StoredSettings::SetFloat(PositionX, at.x);
    ::Engine::StoredSettings::SetFloat(PositionY, at.y);
}

void DebugWidget::OnPointerUp(::Engine::PointerEventData&) {
    // On the first tap, Instance() also builds the whole menu before it is shown.
    if (!_isDrag) QLSDKDebug::Instance().SetDebugActive(true);
}

void DebugWidget::RegisterRunOnLoad() {
    ::Engine::RunOnLoad::Register(
        ::Engine::RunOnLoadPhase::AfterFirstSceneLoad, "QuenloSDK.DebugWidget.Create", [] {
            // The prefab is optional: without it, startup goes on with no widget and no error.
            if (!::Engine::Resources::Exists(PrefabPath)) return;
            auto prefab = ::Engine::Resources::Load<::Engine::GameObject>(PrefabPath);
            if (!prefab) return;
            auto widget = ::Engine::Instantiate(prefab);
            widget->set_name(prefab->name());
            ::Engine::Object::DontDestroyOnLoad(widget);
        });
}

// --- counters

void FpsCounter::Describe(::Engine::TypeBuilder<FpsCounter>& t) {
    t.Field("_framesBufferShort", &FpsCounter::_framesBufferShort).SerializeField();
    t.Field("_updateEvery", &FpsCounter::_updateEvery).SerializeField();
    t.Field("_counter", &FpsCounter::_counter).SerializeField();
}

::Engine::Ref<::Engine::Text> FpsCounter::counter() {
    return Found(_counter, *this);
}

void FpsCounter::Update() {
    Tick(::Engine::Time::unscaledDeltaTime());
}

void FpsCounter::Tick(float unscaledDeltaTime) {
    // The newest time is added before the oldest ones are dropped, so every frame counts towards
    // the average, including those that do not refresh the text.
    _framesShort.push_back(unscaledDeltaTime);
    while (static_cast<int>(_framesShort.size()) > _framesBufferShort) _framesShort.pop_front();
    // With _updateEvery at 3, one tick writes the text and sets the count to 2, the next two ticks
    // return here, and the fourth writes again.
    if (_updatesLeft > 0) {
        --_updatesLeft;
        return;
    }
    const float sum = std::accumulate(_framesShort.begin(), _framesShort.end(), 0.0f);
    if (!(sum > 0.0f)) return;  // no time has passed: no rate to show
    // Frames divided by their total time: five frames of 0.02 s sum to 0.1 s and show 50. Until
    // the buffer has filled, the smaller actual count is used.
    if (counter())
        _counter->set_text(::Engine::Format("{0:##}", static_cast<float>(_framesShort.size()) / sum));
    _updatesLeft = _updateEvery - 1;
}

void Draggable::Describe(::Engine::TypeBuilder<Draggable>& t) {
    t.Implements<::Engine::IDragHandler>();
}

void Draggable::OnDrag(::Engine::PointerEventData& eventData) {
    auto t = transform();
    // Moves the object's origin to the pointer and keeps its depth, as the widget does, but stores
    // nothing.
    t->set_position({eventData.position.x, eventData.position.y, t->position().z});
}

}  // namespace QuenloSDK::Module::Debug
