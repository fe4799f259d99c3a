#pragma once
// Shader: the property ids of shader property names, and shader assets that list their properties
// {name, kind, flags, description} in declaration order. Nothing is compiled or drawn.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/config_asset.h"
#include "engine/core/enum_type.h"

namespace Engine {

enum class ShaderPropertyType { Color = 0, Vector = 1, Float = 2, Range = 3, Texture = 4, Int = 5 };
ENGINE_ENUM(ShaderPropertyType, "Engine.Rendering.ShaderPropertyType", "Engine", Color, Vector, Float, Range,
            Texture, Int)

enum class ShaderPropertyFlags {
    None = 0,
    HideInInspector = 1,
    PerRendererData = 2,
    NoScaleOffset = 4,
    Normal = 8,
    HDR = 16,
    Gamma = 32,
    NonModifiableTextureData = 64,
    MainTexture = 128,
    MainColor = 256,
};
ENGINE_FLAGS_ENUM(ShaderPropertyFlags, "Engine.Rendering.ShaderPropertyFlags", "Engine", None,
                  HideInInspector, PerRendererData, NoScaleOffset, Normal, HDR, Gamma,
                  NonModifiableTextureData, MainTexture, MainColor)

struct ShaderPropertyInfo {
    ENGINE_RECORD(ShaderPropertyInfo, void, "Engine.Rendering.ShaderPropertyInfo", "Engine")
    std::string name;
    ShaderPropertyType type = ShaderPropertyType::Float;
    ShaderPropertyFlags flags = ShaderPropertyFlags::None;
    std::string description;
};

class Shader : public ConfigAsset {
    ENGINE_TYPE(Shader, ConfigAsset, "Engine.Shader", "Engine")

public:
    // The stable id of a property name; throws InvalidOperationException when two names share an id.
    static int PropertyToID(std::string_view name);

    // Index-based reads throw ArgumentOutOfRangeException outside 0..GetPropertyCount()-1.
    int GetPropertyCount() const { return static_cast<int>(_properties.size()); }
    int GetPropertyNameId(int index) const;
    const std::string& GetPropertyName(int index) const;
    ShaderPropertyType GetPropertyType(int index) const;
    ShaderPropertyFlags GetPropertyFlags(int index) const;
    const std::string& GetPropertyDescription(int index) const;

    const std::vector<ShaderPropertyInfo>& properties() const { return _properties; }
    void set_properties(std::vector<ShaderPropertyInfo> properties) { _properties = std::move(properties); }

private:
    const ShaderPropertyInfo& At(int index) const;

    std::vector<ShaderPropertyInfo> _properties;
};

}  // namespace Engine
