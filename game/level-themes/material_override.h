#pragma once
// MaterialOverride: the property overrides a colour scheme writes into one shared material, in order.
// Copies are deep: each property override is cloned with its own value.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/type.h"
#include "engine/render/material.h"
#include "game/level-themes/property_override.h"

namespace Game::Scripts::Runtime::Level {

class MaterialOverride {
    ENGINE_RECORD(MaterialOverride, void, "Game.Scripts.Runtime.Level.MaterialOverride", "Game.Scripts")

public:
    MaterialOverride() = default;
    MaterialOverride(::Engine::Ref<::Engine::Material> material,
                     std::vector<std::shared_ptr<PropertyOverride<>>> propertyOverrides)
        : _material(std::move(material)), _propertyOverrides(std::move(propertyOverrides)) {}
    MaterialOverride(const MaterialOverride& source);
    MaterialOverride& operator=(const MaterialOverride& source);
    MaterialOverride(MaterialOverride&&) = default;
    MaterialOverride& operator=(MaterialOverride&&) = default;

    const ::Engine::Ref<::Engine::Material>& Material() const { return _material; }
    const std::vector<std::shared_ptr<PropertyOverride<>>>& PropertyOverrides() const {
        return _propertyOverrides;
    }

    // Each does nothing without a material; empty override slots are skipped.
    void Apply() const;
    void Load();
    bool IsMatch(const std::string& searchString) const;
    // Points every property override's palette at this material.
    void OnValidate();

private:
    ::Engine::Ref<::Engine::Material> _material;
    std::vector<std::shared_ptr<PropertyOverride<>>> _propertyOverrides;
};

}  // namespace Game::Scripts::Runtime::Level
