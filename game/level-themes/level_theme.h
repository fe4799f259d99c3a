#pragma once
// Level themes: a theme places its decoration templates at the scene's anchor points of each kind
// (instances are made once per anchor object and template, then only switched on and off), recolours
// shared materials through its colour scheme (the fog once the scene is active) and picks the skins
// container of a skins group (the first one when no group matches).
//   ThemeAnchor: names a kind of anchor point. ThemeAnchorObject: one anchor point in a level
//   scene; it switches its direct children off when created and registers itself by kind for as
//   long as it lives.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/base/event.h"
#include "engine/core/config_asset.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/type.h"
#include "engine/render/sprite.h"
#include "game/level-themes/color_scheme.h"

namespace Game::Scripts::Runtime::Level {

class ThemeAnchor : public ::Engine::ConfigAsset {
    ENGINE_TYPE_PLAIN(ThemeAnchor, ::Engine::ConfigAsset, "Game.Scripts.Runtime.Level.ThemeAnchor",
                      "Game.Scripts")
};

class ThemeAnchorObject : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(ThemeAnchorObject, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.Level.ThemeAnchorObject",
                "Game.Scripts")

public:
    void Awake() override;
    void OnDestroy() override;

    static void AddThemeObject(const ::Engine::Ref<ThemeAnchor>& anchor,
                               const ::Engine::Ref<ThemeAnchorObject>& object);
    static void RemoveThemeObject(const ::Engine::Ref<ThemeAnchor>& anchor,
                                  const ::Engine::Ref<ThemeAnchorObject>& object);
    static void AddOrEnable(const ::Engine::Ref<ThemeAnchor>& anchor,
                            const std::vector<::Engine::Ref<::Engine::GameObject>>& templates);
    static void AddOrEnable(const ::Engine::Ref<ThemeAnchor>& anchor,
                            const ::Engine::Ref<::Engine::GameObject>& templ);
    static void DisableAllRegistered();
    // The registered anchor objects of a kind, in registration order.
    static std::vector<::Engine::Ref<ThemeAnchorObject>> Registered(const ::Engine::Ref<ThemeAnchor>& anchor);

    ::Engine::Ref<::Engine::GameObject> InstanceOf(const ::Engine::Ref<::Engine::GameObject>& templ) const;
    void set_Anchor(::Engine::Ref<ThemeAnchor> v) { _themeAnchor = std::move(v); }

private:
    ::Engine::Ref<ThemeAnchor> _themeAnchor;
    std::vector<std::pair<::Engine::Ref<::Engine::GameObject>, ::Engine::Ref<::Engine::GameObject>>>
        _spawnedObjects;
};

class LevelTheme : public ::Engine::ConfigAsset {
    ENGINE_TYPE(LevelTheme, ::Engine::ConfigAsset, "Game.Scripts.Runtime.Level.LevelTheme", "Game.Scripts")

public:
    struct AnchorData {
        ENGINE_RECORD(AnchorData, void, "Game.Scripts.Runtime.Level.LevelTheme+AnchorData", "Game.Scripts")
        ::Engine::Ref<ThemeAnchor> Anchor;
        std::vector<::Engine::Ref<::Engine::GameObject>> Templates;
    };
    struct SkinContainerPicker {
        ENGINE_RECORD(SkinContainerPicker, void, "Game.Scripts.Runtime.Level.LevelTheme+SkinContainerPicker",
                      "Game.Scripts")
        std::string Group;
        ::Engine::Ref<::Engine::ConfigAsset> SkinsContainer;
    };
    using Action = std::function<void()>;

    // Objects, materials and skins now; the fog through applyFogAction (none without a scheme).
    void ApplyTheme(const std::string& skinsGroup, Action& applyFogAction);
    void ApplyTheme(const std::string& skinsGroup);
    void ApplyThemeObjects();
    void SelectSkinGroup(const std::string& skinGroup);

    const ::Engine::Ref<::Engine::Sprite>& Icon() const { return _icon; }
    const std::vector<AnchorData>& GetAnchors() const { return _anchorDatas; }
    static ::Engine::Ref<::Engine::ConfigAsset>& LastAppliedSkins();
    static ::Engine::EventSink<const ::Engine::Ref<::Engine::ConfigAsset>&>& onSkinsPicked();

    void set_Contents(::Engine::Ref<::Engine::Sprite> icon, ::Engine::Ref<ColorScheme> scheme,
                      std::vector<AnchorData> anchors, std::vector<SkinContainerPicker> skins) {
        _icon = std::move(icon);
        _colorScheme = std::move(scheme);
        _anchorDatas = std::move(anchors);
        _themeSkins = std::move(skins);
    }

private:
    ::Engine::Ref<::Engine::Sprite> _icon;
    ::Engine::Ref<ColorScheme> _colorScheme;
    std::vector<AnchorData> _anchorDatas;
    std::vector<SkinContainerPicker> _themeSkins;
};

}  // namespace Game::Scripts::Runtime::Level
