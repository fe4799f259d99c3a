#pragma once
// Property overrides of a colour scheme: one named shader property of a material and the value it
// gets. PropertyOverride<> is the untyped base; PropertyOverride<T> holds a T; ColorOverride and
// TextureOverride are the two kinds a scheme uses.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/boxed.h"
#include "engine/core/math/color.h"
#include "engine/core/ref.h"
#include "engine/core/type.h"
#include "engine/render/material.h"
#include "engine/render/texture2d.h"

namespace Game::Scripts::Runtime::Level {

// One entry of an editing list: the label shown and the value chosen.
struct PropertyValueItem {
    std::string Text;
    std::string Value;
};

template <class T = void>
class PropertyOverride;

// The untyped base, PropertyOverride<>.
template <>
class PropertyOverride<void> {
    ENGINE_RECORD_POLY(PropertyOverride, void, "Game.Scripts.Runtime.Level.PropertyOverride", "Game.Scripts")

public:
    static constexpr const char* LabelSeparator = " - ";

    PropertyOverride() = default;
    explicit PropertyOverride(std::string shaderPropertyPath)
        : _shaderPropertyPath(std::move(shaderPropertyPath)) {}
    virtual ~PropertyOverride() = default;

    virtual bool IsMatch(const std::string& searchString) const {
        return searchString == _shaderPropertyPath;
    }
    virtual ::Engine::Boxed Value() const = 0;
    // Throws InvalidCastException unless the box holds the override's value type.
    virtual void set_Value(const ::Engine::Boxed& value) = 0;
    virtual ::Engine::Boxed GetValue(const ::Engine::Material& material) const = 0;
    virtual void SetValue(::Engine::Material& material, const ::Engine::Boxed& value) const = 0;
    virtual const ::Engine::Type* GetGenericType() const = 0;
    virtual bool IsValidProperty(int index) const = 0;

    void ApplyValueToMaterial(::Engine::Material& material) const { SetValue(material, Value()); }
    void LoadValueFromMaterial(const ::Engine::Material& material) { set_Value(GetValue(material)); }
    // The palette material's shader properties of this override's kind, as "name - description"
    // labels with the name as value; empty without a palette material or shader.
    std::vector<PropertyValueItem> PropertyValues() const;

    const std::string& ShaderPropertyPath() const { return _shaderPropertyPath; }
    void set_ShaderPropertyPath(std::string value) { _shaderPropertyPath = std::move(value); }
    const ::Engine::Ref<::Engine::Material>& PaletteMaterial() const { return _paletteMaterial; }
    void set_PaletteMaterial(::Engine::Ref<::Engine::Material> value) { _paletteMaterial = std::move(value); }

protected:
    // The shader property at index of the palette material, when there is one.
    bool PaletteHasPropertyOfType(int index, ::Engine::ShaderPropertyType type) const;

private:
    ::Engine::Ref<::Engine::Material> _paletteMaterial;
    std::string _shaderPropertyPath;
};

template <class T>
class PropertyOverride : public PropertyOverride<void> {
public:
    using PropertyOverride<void>::PropertyOverride;

    ::Engine::Boxed Value() const override { return ::Engine::Boxed::From(_value); }
    void set_Value(const ::Engine::Boxed& value) override { _value = value.Get<T>(); }
    const ::Engine::Type* GetGenericType() const override { return ::Engine::TypeOf<T>(); }

    const T& TypedValue() const { return _value; }
    void set_TypedValue(T value) { _value = std::move(value); }

protected:
    T _value{};
};

class ColorOverride final : public PropertyOverride<::Engine::Color> {
    ENGINE_RECORD_POLY(ColorOverride, PropertyOverride<>, "Game.Scripts.Runtime.Level.ColorOverride",
                       "Game.Scripts")

public:
    static constexpr const char* DefaultPropertyName = "_Color";

    ColorOverride() : PropertyOverride(DefaultPropertyName) { _value = ::Engine::Color(1, 0, 0, 1); }
    ColorOverride(std::string propertyName, ::Engine::Color value)
        : PropertyOverride(std::move(propertyName)) {
        _value = value;
    }

    ::Engine::Boxed GetValue(const ::Engine::Material& material) const override;
    void SetValue(::Engine::Material& material, const ::Engine::Boxed& value) const override;
    bool IsValidProperty(int index) const override;
};

class TextureOverride final : public PropertyOverride<::Engine::Ref<::Engine::Texture2D>> {
    ENGINE_RECORD_POLY(TextureOverride, PropertyOverride<>, "Game.Scripts.Runtime.Level.TextureOverride",
                       "Game.Scripts")

public:
    static constexpr const char* DefaultPropertyName = "_MainTex";

    TextureOverride() : PropertyOverride(DefaultPropertyName) {}
    TextureOverride(std::string propertyName, ::Engine::Ref<::Engine::Texture2D> value)
        : PropertyOverride(std::move(propertyName)) {
        _value = std::move(value);
    }

    ::Engine::Boxed GetValue(const ::Engine::Material& material) const override;
    void SetValue(::Engine::Material& material, const ::Engine::Boxed& value) const override;
    bool IsValidProperty(int index) const override;
};

}  // namespace Game::Scripts::Runtime::Level
