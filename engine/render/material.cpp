/*
 * Forwards property access by id to the material's ShaderProperties and builds instance copies.
 */
#include "engine/render/material.h"

namespace Engine {

// The base is default-built, so the name is set by hand: "Rock" gives "Rock (Instance)". The copy
// refers to the same shader as the source.
Material::Material(const Material& source)
    : ConfigAsset(), _properties(source._properties), _shader(source._shader) {
    set_name(source.name() + " (Instance)");
}

int Material::MainColorId() {
    // The static resolves the name on the first call only; later calls reuse the id.
    static const int id = Shader::PropertyToID(MainColorName);
    return id;
}

Color Material::GetColor(int id) const {
    return _properties.GetColor(id);
}
void Material::SetColor(int id, Color value) {
    _properties.SetColor(id, value);
}
float Material::GetFloat(int id) const {
    return _properties.GetFloat(id);
}
void Material::SetFloat(int id, float value) {
    _properties.SetFloat(id, value);
}
bool Material::HasProperty(int id) const {
    return _properties.Has(id);
}

int Material::MainTextureId() {
    static const int id = Shader::PropertyToID(MainTextureName);
    return id;
}

}  // namespace Engine
