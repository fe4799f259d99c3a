#pragma once
// Material: named shader properties (colours, floats, ints, vectors, textures) of a surface and its
// shader; `color` is "_Color", `mainTexture` "_MainTex".
// Shader::PropertyToID gives the stable id of a property name.
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/config_asset.h"
#include "engine/core/math/color.h"
#include "engine/render/shader_properties.h"

namespace Engine {

class Material : public ConfigAsset {
    ENGINE_TYPE_PLAIN(Material, ConfigAsset, "Engine.Material", "Engine")

public:
    static constexpr const char* MainColorName = "_Color";

    Material() = default;
    // A copy of source's properties (an instance material).
    explicit Material(const Material& source);

    Color color() const { return GetColor(MainColorId()); }
    void set_color(Color value) { SetColor(MainColorId(), value); }

    // A property never set reads as (0, 0, 0, 0) or 0.
    Color GetColor(int id) const;
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    void SetColor(int id, Color value);
    void SetColor(std::string_view name, Color value) { SetColor(Shader::PropertyToID(name), value); }
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    int GetInt(int id) const { return _properties.GetInt(id); }
    void SetInt(int id, int value) { _properties.SetInt(id, value); }
    Vector4 GetVector(int id) const { return _properties.GetVector(id); }
    void SetVector(int id, Vector4 value) { _properties.SetVector(id, value); }
    Ref<Texture2D> GetTexture(int id) const { return _properties.GetTexture(id); }
    Ref<Texture2D> GetTexture(std::string_view name) const { return GetTexture(Shader::PropertyToID(name)); }
    void SetTexture(int id, Ref<Texture2D> value) { _properties.SetTexture(id, std::move(value)); }
    void SetTexture(std::string_view name, Ref<Texture2D> value) {
        SetTexture(Shader::PropertyToID(name), std::move(value));
    }
    // "_MainTex".
    Ref<Texture2D> mainTexture() const { return GetTexture(MainTextureId()); }
    void set_mainTexture(Ref<Texture2D> value) { SetTexture(MainTextureId(), std::move(value)); }
    // The shader asset (not owned); none by default.
    const Ref<Shader>& shader() const { return _shader; }
    void set_shader(Ref<Shader> value) { _shader = std::move(value); }
    bool HasProperty(int id) const;
    bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }

    static int MainColorId();
    static constexpr const char* MainTextureName = "_MainTex";
    static int MainTextureId();

private:
    ShaderProperties _properties;
    Ref<Shader> _shader;
};

}  // namespace Engine
