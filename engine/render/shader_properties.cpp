#include "engine/render/shader_properties.h"

#include "engine/core/text/hash.h"

namespace Engine {

namespace {
template <class V>
const V* Find(const std::vector<std::pair<int, V>>& list, int id) {
    for (const auto& e : list)
        if (e.first == id) return &e.second;
    return nullptr;
}
template <class V>
void Put(std::vector<std::pair<int, V>>& list, int id, V value) {
    for (auto& e : list)
        if (e.first == id) {
            e.second = value;
            return;
        }
    list.emplace_back(id, value);
}
}  // namespace

int Shader::PropertyToID(std::string_view name) { return HashIntern::Id(name); }

Color ShaderProperties::GetColor(int id) const {
    const Color* c = Find(_colors, id);
    return c ? *c : Color();
}
void ShaderProperties::SetColor(int id, Color value) { Put(_colors, id, value); }
bool ShaderProperties::HasColor(int id) const { return Find(_colors, id) != nullptr; }
float ShaderProperties::GetFloat(int id) const {
    const float* f = Find(_floats, id);
    return f ? *f : 0.0f;
}
void ShaderProperties::SetFloat(int id, float value) { Put(_floats, id, value); }
bool ShaderProperties::HasFloat(int id) const { return Find(_floats, id) != nullptr; }

}  // namespace Engine
