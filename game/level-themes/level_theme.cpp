/*
 * Carries out a theme change in a fixed order: all placed decorations off, the new theme's on,
 * then materials, then skins, with the fog handed back to the caller or run last. Anchor objects
 * enter a static registry in Awake and leave it in OnDestroy; themes find them there by anchor
 * kind, so a theme asset needs no reference into a scene. The registry, the last picked skins and
 * the skins event are shared by all themes.
 */
#include "game/level-themes/level_theme.h"

#include <algorithm>

#include "engine/assets/instantiate.h"
#include "engine/core/base/statics.h"
#include "engine/core/transform.h"

namespace Game::Scripts::Runtime::Level {

using ::Engine::GameObject;
using ::Engine::Ref;

namespace {
// Raw pointers do not notice when their object dies, so OnDestroy has to unregister each one.
struct AnchorRegistry {
    // By anchor kind, the living anchor objects in registration order.
    std::vector<std::pair<Ref<ThemeAnchor>, std::vector<ThemeAnchorObject*>>> entries;
};
AnchorRegistry& Registry() {
    return ::Engine::Statics::Instance<AnchorRegistry>();
}
struct ThemeStatics {
    Ref<::Engine::ConfigAsset> lastAppliedSkins;
    ::Engine::Event<const Ref<::Engine::ConfigAsset>&> onSkinsPicked;
    // Subscribers go together with the skins, so a listener has to subscribe again after a reset.
    void Reset() {
        lastAppliedSkins = {};
        onSkinsPicked.Clear();
    }
};
}  // namespace

void ThemeAnchorObject::Describe(::Engine::TypeBuilder<ThemeAnchorObject>& t) {
    t.Field("_themeAnchor", &ThemeAnchorObject::_themeAnchor).SerializeField();
}

void LevelTheme::AnchorData::Describe(::Engine::TypeBuilder<AnchorData>& t) {
    t.Field("Anchor", &AnchorData::Anchor).Public();
    t.Field("Templates", &AnchorData::Templates).Public();
}

void LevelTheme::SkinContainerPicker::Describe(::Engine::TypeBuilder<SkinContainerPicker>& t) {
    t.Field("Group", &SkinContainerPicker::Group).Public();
    t.Field("SkinsContainer", &SkinContainerPicker::SkinsContainer).Public();
}

void LevelTheme::Describe(::Engine::TypeBuilder<LevelTheme>& t) {
    t.Field("_icon", &LevelTheme::_icon).SerializeField();
    t.Field("_colorScheme", &LevelTheme::_colorScheme).SerializeField();
    t.Field("_anchorDatas", &LevelTheme::_anchorDatas).SerializeField();
    t.Field("_themeSkins", &LevelTheme::_themeSkins).SerializeField();
}

// --- anchors ---

void ThemeAnchorObject::Awake() {
    const Ref<::Engine::Transform> self = transform();
    // Runs before registration, and themes place instances only under registered anchors, so this
    // hides just the children that came with the scene.
    for (int i = 0; i < self->childCount(); ++i) self->GetChild(i)->gameObject()->SetActive(false);
    AddThemeObject(_themeAnchor, Ref<ThemeAnchorObject>(this));
}

void ThemeAnchorObject::OnDestroy() {
    // Looks under the current anchor kind, which must therefore be the same one Awake registered
    // with.
    RemoveThemeObject(_themeAnchor, Ref<ThemeAnchorObject>(this));
}

void ThemeAnchorObject::AddThemeObject(const Ref<ThemeAnchor>& anchor, const Ref<ThemeAnchorObject>& object) {
    if (!object) return;
    auto& entries = Registry().entries;
    auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == anchor; });
    // The first object of a kind creates its entry; insert's result is used because growing the
    // vector invalidates older iterators.
    if (it == entries.end()) it = entries.insert(entries.end(), {anchor, {}});
    // A second registration adds nothing, so each object has one pointer per kind.
    if (std::find(it->second.begin(), it->second.end(), object.Get()) == it->second.end())
        it->second.push_back(object.Get());
}

void ThemeAnchorObject::RemoveThemeObject(const Ref<ThemeAnchor>& anchor,
                                          const Ref<ThemeAnchorObject>& object) {
    auto& entries = Registry().entries;
    auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == anchor; });
    if (it == entries.end()) return;
    std::erase(it->second, object.Get());
    if (it->second.empty()) entries.erase(it);
}

// Returns a copy, so AddOrEnable can instantiate while looping over it: a template that itself
// contains a ThemeAnchorObject may change the registry meanwhile.
std::vector<Ref<ThemeAnchorObject>> ThemeAnchorObject::Registered(const Ref<ThemeAnchor>& anchor) {
    std::vector<Ref<ThemeAnchorObject>> out;
    for (const auto& [kind, objects] : Registry().entries)
        if (kind == anchor)
            for (ThemeAnchorObject* o : objects) out.emplace_back(o);
    return out;
}

// Null means this anchor object has no instance of the template yet, which tells AddOrEnable to
// make one.
Ref<GameObject> ThemeAnchorObject::InstanceOf(const Ref<GameObject>& templ) const {
    for (const auto& [t, instance] : _spawnedObjects)
        if (t == templ) return instance;
    return {};
}

void ThemeAnchorObject::AddOrEnable(const Ref<ThemeAnchor>& anchor,
                                    const std::vector<Ref<GameObject>>& templates) {
    for (const auto& t : templates) AddOrEnable(anchor, t);
}

void ThemeAnchorObject::AddOrEnable(const Ref<ThemeAnchor>& anchor, const Ref<GameObject>& templ) {
    if (!templ) return;
    for (const Ref<ThemeAnchorObject>& object : Registered(anchor)) {
        if (!object) continue;
        if (Ref<GameObject> instance = object->InstanceOf(templ)) {
            instance->SetActive(true);
            continue;
        }
        auto instance =
            ::Engine::RefCast<GameObject>(::Engine::Instantiate(templ.Get(), object->transform().Get()));
        if (!instance) continue;
        // A template may be kept inactive, so the new copy is switched on explicitly.
        instance->SetActive(true);
        object->_spawnedObjects.emplace_back(templ, instance);
    }
}

// Covers every kind, not just those the next theme uses, so old decorations also vanish at anchors
// it leaves empty. The instances stay listed for reuse.
void ThemeAnchorObject::DisableAllRegistered() {
    for (const auto& [kind, objects] : Registry().entries)
        for (ThemeAnchorObject* o : objects)
            for (const auto& [t, instance] : o->_spawnedObjects)
                if (instance) instance->SetActive(false);
}

// --- themes ---

Ref<::Engine::ConfigAsset>& LevelTheme::LastAppliedSkins() {
    return ::Engine::Statics::Instance<ThemeStatics>().lastAppliedSkins;
}

::Engine::EventSink<const Ref<::Engine::ConfigAsset>&>& LevelTheme::onSkinsPicked() {
    return ::Engine::Statics::Instance<ThemeStatics>().onSkinsPicked;
}

// The order matters: a template used by both the old and the new theme is switched off and then on
// again, while the reverse order would hide what was just placed.
void LevelTheme::ApplyThemeObjects() {
    ThemeAnchorObject::DisableAllRegistered();
    for (const AnchorData& a : _anchorDatas) ThemeAnchorObject::AddOrEnable(a.Anchor, a.Templates);
}

void LevelTheme::ApplyTheme(const std::string& skinsGroup, Action& applyFogAction) {
    ApplyThemeObjects();
    // Cleared first, so without a colour scheme the caller cannot run an action left from an
    // earlier theme.
    applyFogAction = nullptr;
    if (_colorScheme) {
        _colorScheme->ApplySchemeMaterials();
        // The action holds its own reference instead of this, because it may run frames later,
        // when the theme's scheme could have been replaced.
        const Ref<ColorScheme> scheme = _colorScheme;
        applyFogAction = [scheme] {
            if (scheme) scheme->ApplySchemeFog();
        };
    }
    SelectSkinGroup(skinsGroup);
}

// For callers that need not wait for a scene: the fog is applied within this call, after the skins
// are picked.
void LevelTheme::ApplyTheme(const std::string& skinsGroup) {
    Action fog;
    ApplyTheme(skinsGroup, fog);
    if (fog) fog();
}

void LevelTheme::SelectSkinGroup(const std::string& skinGroup) {
    // With no pickers the last skins stay as they are and no event is raised.
    if (_themeSkins.empty()) return;
    auto it = std::find_if(_themeSkins.begin(), _themeSkins.end(),
                           [&](const SkinContainerPicker& p) { return p.Group == skinGroup; });
    const SkinContainerPicker& picked = it == _themeSkins.end() ? _themeSkins.front() : *it;
    // Stored before the event is raised, so a listener that reads LastAppliedSkins sees the new
    // container. It may be null, and the event is raised even when nothing changed.
    LastAppliedSkins() = picked.SkinsContainer;
    ::Engine::Statics::Instance<ThemeStatics>().onSkinsPicked.Raise(LastAppliedSkins());
}

}  // namespace Game::Scripts::Runtime::Level
