/*
 * Writes a list of property overrides into one shared material, reads them back from it and keeps
 * their palettes pointed at it. Apply runs in list order, so of two entries naming the same shader
 * property the later one wins. A copied object still refers to the same material as its source.
 */
#include "game/level-themes/material_override.h"

#include "engine/core/base/exceptions.h"

namespace Game::Scripts::Runtime::Level {

void MaterialOverride::Describe(::Engine::TypeBuilder<MaterialOverride>& t) {
    t.Field("_material", &MaterialOverride::_material).SerializeField();
    t.Field("_propertyOverrides", &MaterialOverride::_propertyOverrides).SerializeField();
}

namespace {

// The base is abstract, so the concrete class has to be found before copying. A new kind of
// override needs its own branch here, or copying a MaterialOverride that holds one throws.
std::shared_ptr<PropertyOverride<>> Clone(const PropertyOverride<>& source) {
    std::shared_ptr<PropertyOverride<>> copy;
    if (const auto* colour = dynamic_cast<const ColorOverride*>(&source))
        copy = std::make_shared<ColorOverride>(*colour);
    else if (const auto* texture = dynamic_cast<const TextureOverride*>(&source))
        copy = std::make_shared<TextureOverride>(*texture);
    else
        throw ::Engine::NotSupportedException("Unknown property override type: " +
                                              source.GetType()->FullName());
    return copy;
}

}  // namespace

MaterialOverride::MaterialOverride(const MaterialOverride& source) : _material(source._material) {
    _propertyOverrides.reserve(source._propertyOverrides.size());
    // Empty slots are copied as empty, which keeps indexes equal in both lists.
    for (const auto& entry : source._propertyOverrides)
        _propertyOverrides.push_back(entry ? Clone(*entry) : nullptr);
}

MaterialOverride& MaterialOverride::operator=(const MaterialOverride& source) {
    // The temporary selects the defaulted move assignment, so this does not call itself. Cloning
    // ends before a member changes; if Clone throws, this object keeps its old contents.
    if (this != &source) *this = MaterialOverride(source);
    return *this;
}

void MaterialOverride::Apply() const {
    if (!_material) return;
    for (const auto& entry : _propertyOverrides)
        if (entry) entry->ApplyValueToMaterial(*_material);
}

void MaterialOverride::Load() {
    if (!_material) return;
    for (const auto& entry : _propertyOverrides)
        if (entry) entry->LoadValueFromMaterial(*_material);
}

bool MaterialOverride::IsMatch(const std::string& searchString) const {
    return _material && _material->name() == searchString;
}

void MaterialOverride::OnValidate() {
    for (const auto& entry : _propertyOverrides)
        if (entry) entry->set_PaletteMaterial(_material);
}

}  // namespace Game::Scripts::Runtime::Level
