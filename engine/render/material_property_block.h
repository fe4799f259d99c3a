/*
 * Keeps the overrides in one ShaderProperties and passes each call on to it. Access by name first
 * turns the name into an id with Shader::PropertyToID and then takes the path by id, so both forms
 * reach the same entry. A getter alone cannot tell a missing override from one set to zero, which
 * is what the Has calls are for.
 */
#pragma once
// MaterialPropertyBlock: per-renderer overrides of material properties, copied in and out of a
// renderer (Renderer::GetPropertyBlock / SetPropertyBlock).
#include <string_view>
#include <utility>

#include "engine/core/math/color.h"
#include "engine/render/material.h"

namespace Engine {

class MaterialPropertyBlock {
public:
    bool isEmpty() const { return _properties.empty(); }
    void Clear() { _properties.clear(); }

    // A property never set reads as (0, 0, 0, 0) or 0.
    Color GetColor(int id) const { return _properties.GetColor(id); }
    // A caller that reads the same property often can resolve the id once and use the overload by
    // id, which skips the name lookup.
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    void SetColor(int id, Color value) { _properties.SetColor(id, value); }
    void SetColor(std::string_view name, Color value) { SetColor(Shader::PropertyToID(name), value); }
    bool HasColor(int id) const { return _properties.HasColor(id); }
    bool HasColor(std::string_view name) const { return HasColor(Shader::PropertyToID(name)); }
    float GetFloat(int id) const { return _properties.GetFloat(id); }
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    void SetFloat(int id, float value) { _properties.SetFloat(id, value); }
    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    bool HasFloat(int id) const { return _properties.HasFloat(id); }
    bool HasFloat(std::string_view name) const { return HasFloat(Shader::PropertyToID(name)); }
    // Ints, vectors and textures are reached by id only; a caller with a name resolves it through
    // Shader::PropertyToID first.
    int GetInt(int id) const { return _properties.GetInt(id); }
    void SetInt(int id, int value) { _properties.SetInt(id, value); }
    bool HasInt(int id) const { return _properties.HasInt(id); }
    Vector4 GetVector(int id) const { return _properties.GetVector(id); }
    void SetVector(int id, Vector4 value) { _properties.SetVector(id, value); }
    bool HasVector(int id) const { return _properties.HasVector(id); }
    Ref<Texture2D> GetTexture(int id) const { return _properties.GetTexture(id); }
    // The reference arrives by value and is moved on, which spares a second copy of it.
    void SetTexture(int id, Ref<Texture2D> value) { _properties.SetTexture(id, std::move(value)); }
    bool HasTexture(int id) const { return _properties.HasTexture(id); }

private:
    ShaderProperties _properties;
};

}  // namespace Engine
