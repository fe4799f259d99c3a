/*
 * Passes each scheme operation on to the stored material overrides and the fog override. Applying
 * writes from the scheme to the shared materials and render settings, while loading goes the other
 * way and covers materials only.
 */
#include "game/level-themes/color_scheme.h"

namespace Game::Scripts::Runtime::Level {

void ColorScheme::Describe(::Engine::TypeBuilder<ColorScheme>& t) {
    t.Field("_materialOverrides", &ColorScheme::_materialOverrides).SerializeField();
    t.Field("_fogOverride", &ColorScheme::_fogOverride).SerializeField();
}

void ColorScheme::ApplySchemeMaterials() const {
    for (const MaterialOverride& entry : _materialOverrides) entry.Apply();
}

void ColorScheme::ApplySchemeFog() const {
    _fogOverride.Apply();
}

void ColorScheme::ApplyScheme() const {
    ApplySchemeMaterials();
    ApplySchemeFog();
}

void ColorScheme::LoadValues() {
    for (MaterialOverride& entry : _materialOverrides) entry.Load();
}

// Duplicates are kept: a material used by two overrides appears twice in the result.
std::vector<::Engine::Ref<::Engine::Material>> ColorScheme::GetUsedMaterials() const {
    std::vector<::Engine::Ref<::Engine::Material>> used;
    for (const MaterialOverride& entry : _materialOverrides)
        if (entry.Material()) used.push_back(entry.Material());
    return used;
}

void ColorScheme::OnValidate() {
    for (MaterialOverride& entry : _materialOverrides) entry.OnValidate();
}

}  // namespace Game::Scripts::Runtime::Level
