#include "engine/render/material.h"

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

Material::Material(const Material& source) : ConfigAsset(), _colors(source._colors), _floats(source._floats) {
    set_name(source.name() + " (Instance)");
}

int Material::MainColorId() {
    static const int id = Shader::PropertyToID(MainColorName);
    return id;
}

Color Material::GetColor(int id) const {
    const Color* c = Find(_colors, id);
    return c ? *c : Color();
}
void Material::SetColor(int id, Color value) { Put(_colors, id, value); }
float Material::GetFloat(int id) const {
    const float* f = Find(_floats, id);
    return f ? *f : 0.0f;
}
void Material::SetFloat(int id, float value) { Put(_floats, id, value); }
bool Material::HasProperty(int id) const { return Find(_colors, id) || Find(_floats, id); }

}  // namespace Engine
