/*
 * Moves colours and textures between overrides and shader properties in boxed form, and finds
 * which properties an override can name. The base class's ApplyValueToMaterial and
 * LoadValueFromMaterial reach the SetValue and GetValue defined here, which act on the material
 * passed in. The palette material serves only the property list and the validity check.
 */
#include "game/level-themes/property_override.h"

#include "engine/render/shader.h"

namespace Game::Scripts::Runtime::Level {

void PropertyOverride<void>::Describe(::Engine::TypeBuilder<PropertyOverride<void>>& t) {
    t.Field("_paletteMaterial", &PropertyOverride<void>::_paletteMaterial).SerializeField();
    t.Field("_shaderPropertyPath", &PropertyOverride<void>::_shaderPropertyPath).SerializeField();
}

// IsValidProperty is virtual, so this one loop lists colours for a ColorOverride and textures for
// a TextureOverride. A property "_Color" described as "Tint" gives the label "_Color - Tint" and
// the value "_Color".
std::vector<PropertyValueItem> PropertyOverride<void>::PropertyValues() const {
    std::vector<PropertyValueItem> items;
    if (!_paletteMaterial || !_paletteMaterial->shader()) return items;
    const ::Engine::Shader& shader = *_paletteMaterial->shader();
    for (int i = 0; i < shader.GetPropertyCount(); ++i) {
        if (!IsValidProperty(i)) continue;
        const std::string& name = shader.GetPropertyName(i);
        items.push_back({name + LabelSeparator + shader.GetPropertyDescription(i), name});
    }
    return items;
}

bool PropertyOverride<void>::PaletteHasPropertyOfType(int index, ::Engine::ShaderPropertyType type) const {
    if (!_paletteMaterial || !_paletteMaterial->shader()) return false;
    const ::Engine::Shader& shader = *_paletteMaterial->shader();
    // The range test comes first, so -1 or an index equal to the count gives false without asking
    // the shader for a type.
    return index >= 0 && index < shader.GetPropertyCount() && shader.GetPropertyType(index) == type;
}

void ColorOverride::Describe(::Engine::TypeBuilder<ColorOverride>& t) {
    // The value is described per concrete class because the PropertyOverride<T> layer between has
    // no Describe of its own.
    t.Field("_value", &ColorOverride::_value).SerializeField();
}

::Engine::Boxed ColorOverride::GetValue(const ::Engine::Material& material) const {
    return ::Engine::Boxed::From(material.GetColor(ShaderPropertyPath()));
}

void ColorOverride::SetValue(::Engine::Material& material, const ::Engine::Boxed& value) const {
    // A box holding another type throws here before the material is touched.
    material.SetColor(ShaderPropertyPath(), value.Get<::Engine::Color>());
}

bool ColorOverride::IsValidProperty(int index) const {
    return PaletteHasPropertyOfType(index, ::Engine::ShaderPropertyType::Color);
}

void TextureOverride::Describe(::Engine::TypeBuilder<TextureOverride>& t) {
    t.Field("_value", &TextureOverride::_value).SerializeField();
}

::Engine::Boxed TextureOverride::GetValue(const ::Engine::Material& material) const {
    return ::Engine::Boxed::From(material.GetTexture(ShaderPropertyPath()));
}

void TextureOverride::SetValue(::Engine::Material& material, const ::Engine::Boxed& value) const {
    material.SetTexture(ShaderPropertyPath(), value.Get<::Engine::Ref<::Engine::Texture2D>>());
}

bool TextureOverride::IsValidProperty(int index) const {
    return PaletteHasPropertyOfType(index, ::Engine::ShaderPropertyType::Texture);
}

}  // namespace Game::Scripts::Runtime::Level
