#pragma once
// Material: named shader properties (colours and floats) of a surface; `color` is "_Color".
// Shader::PropertyToID gives the stable id of a property name.
#include <cstdint>
#include <string_view>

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
    bool HasProperty(int id) const;
    bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }

    static int MainColorId();

private:
    ShaderProperties _properties;
};

}  // namespace Engine
