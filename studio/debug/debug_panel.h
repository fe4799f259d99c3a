#pragma once
// DebugPanel: the testers' overlay. On enable it fills its document with one tab per content provider
// of its scene object (ascending priority, component order among equals), a header with menu and
// close buttons, a widget layer that stays on screen while the panel is closed, and safe-area spacers.
// It opens and closes on a key, a multi-finger touch and the close button.
//
// With a UI-document component on the object, the panel shows that document: its root is the panel
// root, the layout it built (content) the document root, and the default style sheet styles the
// tree. Without one, the caller builds the document root before the component is enabled
// (BuildDefaultLayout gives the usual frame) and the panel shows its own root while enabled. The
// panel is built once per life. The key toggles the panel, but the phone's back button (which arrives as
// Escape) never does. Closing the panel stops its held repeat buttons.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/text_asset.h"
#include "engine/core/enum_type.h"
#include "engine/core/key_code.h"
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "engine/ui/ui_document.h"
#include "studio/core/optional.h"
#include "studio/debug/ichangable_enable_state.h"
#include "studio/debug/side_menu.h"
#include "studio/debug/tab_element.h"

namespace Tarnwick::Core::Runtime::Debugging {

class ContentProvider;

enum class SafeAreaZone : std::int32_t { Top = 0, Bottom = 1 };
ENGINE_ENUM(SafeAreaZone, "Tarnwick.Core.Runtime.Debugging.SafeAreaZone", "Tarnwick.Core.Runtime.Debugging",
            Top, Bottom)

struct BaseSettings {
    ENGINE_RECORD(BaseSettings, void, "Tarnwick.Core.Runtime.Debugging.BaseSettings",
                  "Tarnwick.Core.Runtime.Debugging")
    ::Tarnwick::Core::Runtime::Optional<::Engine::KeyCode> hideButton{::Engine::KeyCode::Escape};
    ::Tarnwick::Core::Runtime::Optional<int> activateWithMultitouch{3};
    ::Tarnwick::Core::Runtime::Optional<::Engine::Ref<ContentProvider>> _firstProvider;
    bool hideAtStart = true;
    static BaseSettings Default() { return {}; }
};

// Builds the frame the panel expects under root: "SideMenu" with "SidePanelContent",
// "MenuCancelPlaceholder", "ContentParent" holding "ContentHeader" and "ContentContainer".
void BuildDefaultLayout(Element& root, float sideMenuWidth = 300.0f);

class DebugPanel : public ::Engine::ScriptBehaviour, public IChangableEnableState {
    ENGINE_TYPE(DebugPanel, ::Engine::ScriptBehaviour, "Tarnwick.Core.Runtime.Debugging.DebugPanel",
                "Tarnwick.Core.Runtime.Debugging")

public:
    static constexpr const char* WIDGETS_PARENT_NAME = "WidgetsParent";
    static constexpr const char* DefaultSafeAreaReason = "default-safearea";

    DebugPanel();
    ~DebugPanel() override;

    BaseSettings& baseSettings() { return _baseSettings; }
    // The document root (inside its panel root, which also holds the widget layer).
    Element& Document() { return *_documentRoot; }
    Element& PanelRoot() { return *_panelRoot; }

    void Initialize();
    void ToggleDrawing();
    void SetSafeAreaModifier(SafeAreaZone zone, const std::string& reason, int size);
    // The percentage height of a zone's spacer under a parent; -1 when it has none.
    float SafeAreaHeightPercent(Element& parent, SafeAreaZone zone) const;
    Element* Q(const std::string& elementName);
    template <class T>
    T* Q(const std::string& elementName) {
        T* found = _documentRoot->Q<T>(elementName);
        if (!found) LogTypedQueryError(elementName, T::FullTypeName);
        return found;
    }
    void ClearEditorState();

    ContentsHeader* contentsHeader() const { return _contentHeader; }
    SideMenu* sideMenu() const { return _sideMenu; }
    Element* contentParent() const { return _contentParent; }
    const std::map<ContentProvider*, std::shared_ptr<TabElement>>& TabElements() const {
        return _tabElements;
    }
    // Tab buttons in side-menu order.
    std::vector<TabElement*> Tabs() const;
    Element* WidgetsContent() const { return _widgetsContent.get(); }
    bool IsEnabledPanel() const { return _isEnabledPanel; }
    bool EnableState() const override { return _isEnabledPanel; }
    std::shared_ptr<EnableStateEventSink> EnableStateChanged() override { return _onEnableStateChanged; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The element types of the panel's layout documents, in the engine's factory.
    static void RegisterElementTypes();
    // Instantiates the "DebugPanel" prefab of content/resources, when there is one, after the first
    // scene loads (development builds only).
    static void RegisterRunOnLoad();
    static constexpr const char* PrefabPath = "DebugPanel";

private:
    void Update() override;
    void LogTypedQueryError(const std::string& name, const std::string& typeName) const;
    void CreateSafeAreaZones(Element& parent);
    void RemoveSafeAreaZones(Element& parent);
    void ClearAllSafeAreaZone();
    void UpdateSafeArea(SafeAreaZone zone);
    std::shared_ptr<Button> MakeHeaderButton(const std::string& cls);

    void UseDocument();
    void ApplyStyleSheet(const ::Engine::Ref<::Engine::TextAsset>& sheet, Element& tree);

    BaseSettings _baseSettings;
    ::Engine::Ref<::Engine::TextAsset> _defaultStyleSheet, _defaultWidgetsStyleSheet;
    ::Engine::Ref<::Engine::UIDocument> _uiDocument;
    int _sortingOrder = 100;
    int _panelToken = 0;
    bool _useStaticBinding = true;
    bool _initialized = false;
    std::shared_ptr<Element> _panelRoot, _documentRoot;
    SideMenu* _sideMenu = nullptr;
    Element* _contentParent = nullptr;
    ContentsHeader* _contentHeader = nullptr;
    Element* _contentRoot = nullptr;
    std::vector<::Engine::Ref<ContentProvider>> _contentProviders;
    std::map<ContentProvider*, std::shared_ptr<TabElement>> _tabElements;
    int _afterMultitouchFrames = 0;
    bool _isEnabledPanel = true;
    std::shared_ptr<EnableStateEvent> _onEnableStateChanged = std::make_shared<EnableStateEvent>();
    std::map<SafeAreaZone, std::map<std::string, int>> _safeAreaModifiers;
    std::map<Element*, std::map<SafeAreaZone, ElementPtr>> _safeAreaElements;
    ElementPtr _widgetsParent, _widgetsContent;
};

}  // namespace Tarnwick::Core::Runtime::Debugging
