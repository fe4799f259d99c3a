#include "engine/render/material.h"

namespace Engine {

Material::Material(const Material& source) : ConfigAsset(), _properties(source._properties) {
    set_name(source.name() + " (Instance)");
}

int Material::MainColorId() {
    static const int id = Shader::PropertyToID(MainColorName);
    return id;
}

Color Material::GetColor(int id) const { return _properties.GetColor(id); }
void Material::SetColor(int id, Color value) { _properties.SetColor(id, value); }
float Material::GetFloat(int id) const { return _properties.GetFloat(id); }
void Material::SetFloat(int id, float value) { _properties.SetFloat(id, value); }
bool Material::HasProperty(int id) const { return _properties.HasColor(id) || _properties.HasFloat(id); }

}  // namespace Engine
