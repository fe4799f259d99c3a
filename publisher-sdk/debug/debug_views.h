#pragma once
// The canvas views of the SDK debug menu, instantiated from the DebugObjects templates: the core
// view (tabs above, content below, a close button), tab panels with their tab buttons, the leaf
// contents with folding sections, and the floating widget that opens the menu. The canvas layout
// pass places them: the templates' layout groups put a panel's tab buttons side by side, a
// content's sections and a section's elements one below the other. A section's fold sign is "+"
// while folded and "-" while open; its container's size fitter sizes it while open, and a folded
// container keeps a height of 100. The widget
// opens the menu on a tap, while a drag moves it and stores its position under
// "Quenlo.DebugWidgetPositionX"/"Y", where it starts the next time it is enabled.
// References left empty in a template are found on the object and its children (see the elements).
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/base/event.h"
#include "engine/core/math/color.h"
#include "engine/core/math/vector2.h"
#include "engine/core/routine.h"
#include "engine/core/script_behaviour.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace QuenloSDK::Module::Debug {

class Tab;

class DebugEntry : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE_PLAIN(DebugEntry, ::Engine::ScriptBehaviour, "QuenloSDK.Module.Debug.DebugEntry",
                      "QuenloSDK.Module.Debug")
};

class DebugCoreView : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(DebugCoreView, ::Engine::ScriptBehaviour, "QuenloSDK.Module.Debug.DebugCoreView",
                "QuenloSDK.Module.Debug")

public:
    ::Engine::Ref<::Engine::RectTransform> TabsParent();
    ::Engine::Ref<::Engine::RectTransform> ContentParent();
    ::Engine::Ref<::Engine::Button> CloseButton() const { return _closeButton; }
    // After framesCount frames: content height = own height - tabs height + tabs' anchored y.
    void UpdateContainer(int framesCount);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    ::Engine::Ref<::Engine::RectTransform> _rectTransform, _tabsParent, _contentParent;
    ::Engine::Ref<::Engine::Button> _closeButton;
    ::Engine::RoutineHandle _fit;
    ::Engine::CallbackList<>::Token _closeToken = 0;
};

class TabView : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(TabView, ::Engine::ScriptBehaviour, "QuenloSDK.Module.Debug.TabView",
                "QuenloSDK.Module.Debug")

public:
    ::Engine::OwnedEvent<TabView, Tab*> Clicked;
    Tab* GetTab() const { return _tab; }
    void SetTab(Tab* tab);
    void SetActive(bool active);
    bool IsHighlighted() const { return _highlighted; }
    ::Engine::Ref<::Engine::Button> button();

    void OnEnable() override;
    void OnDisable() override;

private:
    ::Engine::Ref<::Engine::Button> _button;
    ::Engine::Ref<::Engine::Text> _tabLabel;
    ::Engine::Ref<::Engine::Image> _background;
    ::Engine::Color _active{1, 1, 1, 1};
    ::Engine::Color _inactive{0.5f, 0.5f, 0.5f, 1};
    Tab* _tab = nullptr;
    bool _highlighted = false;
};

class DebugTabPanel : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(DebugTabPanel, ::Engine::ScriptBehaviour, "QuenloSDK.Module.Debug.DebugTabPanel",
                "QuenloSDK.Module.Debug")

public:
    Tab* Parent = nullptr;
    void SetResources(::Engine::Ref<::Engine::GameObject> tabViewPrefab) {
        _tabViewPrefab = std::move(tabViewPrefab);
    }
    void SetParentTab(Tab* tab) { Parent = tab; }
    void AddTab(Tab& tab);
    void OnTabClicked(Tab* tab);
    void SetTabActive(const std::string& label);
    const std::vector<::Engine::Ref<TabView>>& Tabs() const { return _tabs; }

private:
    ::Engine::Ref<::Engine::RectTransform> _rectTransform;
    std::vector<::Engine::Ref<TabView>> _tabs;
    ::Engine::Ref<::Engine::GameObject> _tabViewPrefab;
};

class ContentSection;

class TabContent : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(TabContent, ::Engine::ScriptBehaviour, "QuenloSDK.Module.Debug.TabContent",
                "QuenloSDK.Module.Debug")

public:
    std::map<std::string, ::Engine::Ref<ContentSection>> ContentSections;
    ::Engine::Ref<::Engine::RectTransform> ContentParent();

private:
    ::Engine::Ref<::Engine::RectTransform> _rectTransform, _contentParent;
};

class ContentSection : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(ContentSection, ::Engine::ScriptBehaviour, "QuenloSDK.Module.Debug.ContentSection",
                "QuenloSDK.Module.Debug")

public:
    void SetLabel(const std::string& text);
    std::string Label() const;
    ::Engine::Ref<::Engine::RectTransform> Container();
    void UpdateElements();
    void ToggleFold();
    void SetFolding(bool isFolded);
    bool IsFolded() const { return _isFolded; }
    std::string FoldSign() const;
    // Whether the size fitter sizes the container (only while open).
    bool IsFitterEnabled();
    ::Engine::Ref<::Engine::ContentSizeFitter> contentSizeFitter();
    ::Engine::Ref<::Engine::Button> foldButton();

    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateSign();
    void RestartFold();
    ::Engine::Routine Fold();

    ::Engine::Ref<::Engine::ContentSizeFitter> _contentSizeFitter;
    ::Engine::Ref<::Engine::Button> _foldButton;
    ::Engine::Ref<::Engine::Text> _foldSignField, _label;
    bool _isFolded = false;
    ::Engine::Ref<::Engine::RectTransform> _container;
    ::Engine::RoutineHandle _fold;
    ::Engine::CallbackList<>::Token _foldToken = 0;
};

class DebugWidget : public ::Engine::ScriptBehaviour,
                    public ::Engine::IPointerDownHandler,
                    public ::Engine::IPointerUpHandler,
                    public ::Engine::IBeginDragHandler,
                    public ::Engine::IDragHandler,
                    public ::Engine::IEndDragHandler {
    ENGINE_TYPE(DebugWidget, ::Engine::ScriptBehaviour, "QuenloSDK.Module.Debug.DebugWidget",
                "QuenloSDK.Module.Debug")

public:
    static constexpr const char* PositionX = "Quenlo.DebugWidgetPositionX";
    static constexpr const char* PositionY = "Quenlo.DebugWidgetPositionY";
    static constexpr const char* PrefabPath = "QuenloDebugWidget";

    void OnEnable() override;
    void OnPointerDown(::Engine::PointerEventData& eventData) override;
    void OnPointerUp(::Engine::PointerEventData& eventData) override;
    void OnBeginDrag(::Engine::PointerEventData&) override {}
    void OnDrag(::Engine::PointerEventData& eventData) override;
    void OnEndDrag(::Engine::PointerEventData& eventData) override;
    ::Engine::Ref<::Engine::RectTransform> panel();

    // Instantiates the widget prefab of content/resources, when there is one, after the first scene
    // loads; it survives scene loads.
    static void RegisterRunOnLoad();

private:
    ::Engine::Ref<::Engine::RectTransform> _panel;
    ::Engine::Vector2 _defaultPosition;
    bool _isDrag = false;
};

class FpsCounter : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(FpsCounter, ::Engine::ScriptBehaviour, "QuenloSDK.Module.Debug.FpsCounter",
                "QuenloSDK.Module.Debug")

public:
    ::Engine::Ref<::Engine::Text> counter();
    // One frame of the given unscaled time (Update feeds the engine's).
    void Tick(float unscaledDeltaTime);

private:
    void Update() override;
    std::deque<float> _framesShort;
    int _framesBufferShort = 5;
    int _updateEvery = 3;
    ::Engine::Ref<::Engine::Text> _counter;
    int _updatesLeft = 0;
};

class Draggable : public ::Engine::ScriptBehaviour, public ::Engine::IDragHandler {
    ENGINE_TYPE(Draggable, ::Engine::ScriptBehaviour, "QuenloSDK.Module.Debug.Draggable",
                "QuenloSDK.Module.Debug")

public:
    void OnDrag(::Engine::PointerEventData& eventData) override;
};

}  // namespace QuenloSDK::Module::Debug
