#pragma once
// ColorScheme: a configuration asset that recolours shared materials (in list order, so a later
// override wins on a property two of them write) and sets the scene fog.
#include <vector>

#include "engine/core/config_asset.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "game/level-themes/fog_override.h"
#include "game/level-themes/material_override.h"

namespace Game::Scripts::Runtime::Level {

class ColorScheme : public ::Engine::ConfigAsset {
    ENGINE_TYPE(ColorScheme, ::Engine::ConfigAsset, "Game.Scripts.Runtime.Level.ColorScheme", "Game.Scripts")

public:
    void ApplySchemeMaterials() const;
    void ApplySchemeFog() const;
    void ApplyScheme() const;
    // Takes the materials' current values into the scheme.
    void LoadValues();
    // The materials of the overrides that have one, in list order.
    std::vector<::Engine::Ref<::Engine::Material>> GetUsedMaterials() const;
    void OnValidate();

    const std::vector<MaterialOverride>& MaterialOverrides() const { return _materialOverrides; }
    void set_MaterialOverrides(std::vector<MaterialOverride> value) { _materialOverrides = std::move(value); }
    const FogOverride& Fog() const { return _fogOverride; }
    void set_Fog(FogOverride value) { _fogOverride = value; }

private:
    std::vector<MaterialOverride> _materialOverrides;
    FogOverride _fogOverride;
};

}  // namespace Game::Scripts::Runtime::Level
