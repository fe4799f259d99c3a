#pragma once
// ShaderProperties: colour, float, int, vector and texture values keyed by shader property ids
// (Shader::PropertyToID). Each kind is kept apart: a float under an id is not an int.
#include <utility>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/math/vector4.h"
#include "engine/core/ref.h"
#include "engine/render/shader.h"
#include "engine/render/texture2d.h"

namespace Engine {

class ShaderProperties {
public:
    // A property never set reads as (0, 0, 0, 0), 0 or no texture.
    Color GetColor(int id) const;
    void SetColor(int id, Color value);
    bool HasColor(int id) const;
    float GetFloat(int id) const;
    void SetFloat(int id, float value);
    bool HasFloat(int id) const;
    int GetInt(int id) const;
    void SetInt(int id, int value);
    bool HasInt(int id) const;
    Vector4 GetVector(int id) const;
    void SetVector(int id, Vector4 value);
    bool HasVector(int id) const;
    // A texture set and destroyed since reads as none but is still held.
    Ref<Texture2D> GetTexture(int id) const;
    void SetTexture(int id, Ref<Texture2D> value);
    bool HasTexture(int id) const;
    // Any kind under the id.
    bool Has(int id) const {
        return HasColor(id) || HasFloat(id) || HasInt(id) || HasVector(id) || HasTexture(id);
    }

    bool empty() const {
        return _colors.empty() && _floats.empty() && _ints.empty() && _vectors.empty() && _textures.empty();
    }
    void clear() {
        _colors.clear();
        _floats.clear();
        _ints.clear();
        _vectors.clear();
        _textures.clear();
    }

private:
    std::vector<std::pair<int, Color>> _colors;
    std::vector<std::pair<int, float>> _floats;
    std::vector<std::pair<int, int>> _ints;
    std::vector<std::pair<int, Vector4>> _vectors;
    std::vector<std::pair<int, Ref<Texture2D>>> _textures;
};

}  // namespace Engine
