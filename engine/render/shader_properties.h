#pragma once
// Shader property ids, and ShaderProperties: colour and float values keyed by those ids.
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math/color.h"

namespace Engine {

struct Shader {
    // Throws InvalidOperationException when two names share an id.
    static int PropertyToID(std::string_view name);
};

class ShaderProperties {
public:
    // A property never set reads as (0, 0, 0, 0) or 0.
    Color GetColor(int id) const;
    void SetColor(int id, Color value);
    bool HasColor(int id) const;
    float GetFloat(int id) const;
    void SetFloat(int id, float value);
    bool HasFloat(int id) const;

    bool empty() const { return _colors.empty() && _floats.empty(); }
    void clear() {
        _colors.clear();
        _floats.clear();
    }

private:
    std::vector<std::pair<int, Color>> _colors;
    std::vector<std::pair<int, float>> _floats;
};

}  // namespace Engine
