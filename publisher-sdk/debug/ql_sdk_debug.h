#pragma once
// QLSDKDebug: the SDK debug menu's singleton, made on first use of Instance(). It loads the
// DebugObjects templates from resources ("DebugObjects"), builds the menu from DebugConfig's tree
// (tab panels per level with their tab buttons, one hidden content per leaf), opens "Modules" and
// hides the menu; two routines on the SDK's routine runner then refresh the elements that asked for
// it, every frame or every 0.5 s of real time. Elements are created by leaf tab and section name
// (the section is made on first use); a name that is not a leaf is refused with the error
// "No menu data for tab <name>! Please check DebugConfig configuration". Opening a tab that has
// sub-tabs shows its first leaf. Without its templates the menu logs an error and stays empty.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/config_asset.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "publisher-sdk/debug/debug_config.h"
#include "publisher-sdk/debug/debug_elements.h"
#include "publisher-sdk/debug/debug_views.h"

namespace QuenloSDK::Module::Debug {

class DebugObjects final : public ::Engine::ConfigAsset {
    ENGINE_TYPE(DebugObjects, ::Engine::ConfigAsset, "QuenloSDK.Module.Debug.DebugObjects",
                "QuenloSDK.Module.Debug")

public:
    ::Engine::Ref<::Engine::GameObject> DebugEntry, CoreView, TabPanel, TabView, TabContent, ContentSection,
        Info, Button, Slider, Toggle, Status, Dropdown, InputField;
};

class Tab {
public:
    Tab(const TabConfig& tabConfig, DebugTabPanel* parentPanel);
    std::string Label;
    DebugTabPanel* Panel = nullptr;
    std::vector<std::unique_ptr<Tab>> SubTabs;
    Tab& AddSubTab(std::unique_ptr<Tab> tab);
};

class DebugBuilder {
public:
    DebugBuilder(::Engine::Ref<DebugObjects> objects, const DebugConfig& config);
    void BuildMenu();
    // The existing section of that name (with a warning) or a new one.
    ::Engine::Ref<ContentSection> AddSection(const std::string& name,
                                             ::Engine::Ref<class TabContent> content);

    ::Engine::Ref<DebugCoreView> CoreView;
    ::Engine::Ref<::Engine::GameObject> Entry;
    std::map<int, std::vector<::Engine::Ref<DebugTabPanel>>> TabLevels;
    std::map<std::string, ::Engine::Ref<class TabContent>> Content;
    Tab* Root() const { return _root.get(); }

private:
    void CreateSubTabs(Tab& tab, const std::vector<TabConfig>& subTabsConfig,
                       ::Engine::Ref<::Engine::RectTransform> parent);

    ::Engine::Ref<DebugObjects> _objects;
    const DebugConfig& _config;
    std::unique_ptr<Tab> _root;
};

class QLSDKDebug {
public:
    static constexpr float DebugObjectUpdateInterval = 0.5f;

    static QLSDKDebug& Instance();
    // Whether Instance() has made the menu yet.
    static bool HasInstance();

    ::Engine::Ref<::Engine::GameObject> DebugObject() const;
    void SetDebugActive(bool active);
    void OpenTab(const std::string& tabName);
    void UpdateTab(const std::string& tabName);
    void CloseActiveContent();
    void OpenPanelsOnPath(const std::vector<std::string>& path);
    const std::string& ActiveTab() const { return _activeTab; }
    DebugBuilder* Builder() const { return _debugBuilder.get(); }
    const DebugConfig& Config() const { return _debugConfig; }

    using Check = std::function<bool()>;
    using UpdateAction = std::function<void()>;
    // The forms with updateActivity store there (when given) an action that re-applies the element's
    // check, or nothing when no element was made; the others refresh the element while isAutoUpdate holds.

    ::Engine::Ref<DebugButton> CreateButton(const std::string& tabName, const std::string& section,
                                            const std::string& label, Check isAutoUpdate, Check isActive,
                                            std::function<void()> onClick, bool updateEveryFrame = false);
    ::Engine::Ref<DebugButton> CreateButton(const std::string& tabName, const std::string& section,
                                            const std::string& label, Check isActive,
                                            std::function<void()> onClick, UpdateAction* updateActivity);
    ::Engine::Ref<DebugSlider> CreateSlider(const std::string& tabName, const std::string& section,
                                            const std::string& label, const SliderSetup& sliderSetup,
                                            Check isAutoUpdate, Check isActive,
                                            std::function<void(float)> onChange,
                                            bool updateEveryFrame = false);
    ::Engine::Ref<DebugSlider> CreateSlider(const std::string& tabName, const std::string& section,
                                            const std::string& label, const SliderSetup& sliderSetup,
                                            Check isActive, std::function<void(float)> onChange,
                                            UpdateAction* updateActivity);
    ::Engine::Ref<DebugInfo> CreateInfo(const std::string& tabName, const std::string& section,
                                        const std::string& label, const std::string& info);
    ::Engine::Ref<DebugInfo> CreateInfo(const std::string& tabName, const std::string& section,
                                        const std::string& label, std::function<std::string()> info,
                                        Check isUpdateNeeded, bool updateEveryFrame = false);
    ::Engine::Ref<DebugInfo> CreateInfo(const std::string& tabName, const std::string& section,
                                        const std::string& label, std::function<std::string()> info,
                                        UpdateAction* updateActivity);
    ::Engine::Ref<DebugToggle> CreateToggle(const std::string& tabName, const std::string& section,
                                            const std::string& label, bool initialValue, Check isAutoUpdate,
                                            Check isActive, std::function<void(bool)> onChange,
                                            bool updateEveryFrame = false);
    ::Engine::Ref<DebugToggle> CreateToggle(const std::string& tabName, const std::string& section,
                                            const std::string& label, bool initialValue, Check isActive,
                                            std::function<void(bool)> onChange, UpdateAction* updateActivity);
    ::Engine::Ref<DebugStatus> CreateStatus(const std::string& tabName, const std::string& section,
                                            const std::string& label, bool initialValue, Check isAutoUpdate,
                                            Check isActive, bool updateEveryFrame = false);
    ::Engine::Ref<DebugStatus> CreateStatus(const std::string& tabName, const std::string& section,
                                            const std::string& label, bool initialValue, Check isActive,
                                            UpdateAction* updateActivity);
    ::Engine::Ref<DebugDropdown> CreateDropdown(const std::string& tabName, const std::string& section,
                                                const std::string& label, std::vector<std::string> options,
                                                int initial, std::function<void(int)> onSelected);
    ::Engine::Ref<DebugInputField> CreateInputField(const std::string& tabName, const std::string& section,
                                                    const std::string& label, const std::string& initial,
                                                    std::function<void(std::string)> onChanged);

    ~QLSDKDebug();

private:
    QLSDKDebug();
    ::Engine::Ref<::Engine::RectTransform> GetContainerForElement(const std::string& tabName,
                                                                  const std::string& section);
    template <class T>
    ::Engine::Ref<T> CreateElement(const ::Engine::Ref<::Engine::GameObject>& prefab,
                                   const std::string& tabName, const std::string& section);
    void Track(const ::Engine::Ref<DebugObjectWithStateUpdate>& element, bool updateEveryFrame);
    static UpdateAction ActivityAction(const ::Engine::Ref<DebugObjectWithStateUpdate>& element);
    void StartRoutines();

    DebugConfig _debugConfig;
    ::Engine::Ref<DebugObjects> _debugObjects;
    std::string _activeTab = "None";
    std::unique_ptr<DebugBuilder> _debugBuilder;
    std::vector<::Engine::Ref<DebugObjectWithStateUpdate>> _objectsToUpdateEveryFrame,
        _objectsToUpdateEveryInterval;
    ::Engine::RoutineHandle _everyFrame, _everyInterval;
};

// Registers the module's types, and the widget's creation after the first scene load.
void RegisterTypes();

}  // namespace QuenloSDK::Module::Debug
