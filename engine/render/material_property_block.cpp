/*
 * Reads and writes overrides in lists of id and value pairs, one list per value type, through two
 * helpers that search from the front.
 */
#include "engine/render/material_property_block.h"

namespace Engine {

namespace {
// The pointer leads into the list, so a later Put of a new id may reallocate the list and leave it
// dangling.
template <class V>
const V* Find(const std::vector<std::pair<int, V>>& list, int id) {
    for (const auto& e : list)
        if (e.first == id) return &e.second;
    return nullptr;
}
// Overwriting in place keeps each id at most once per list, so Find's first match is the only one.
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

Color MaterialPropertyBlock::GetColor(int id) const {
    const Color* c = Find(_colors, id);
    return c ? *c : Color();
}
void MaterialPropertyBlock::SetColor(int id, Color value) { Put(_colors, id, value); }
bool MaterialPropertyBlock::HasColor(int id) const { return Find(_colors, id) != nullptr; }
float MaterialPropertyBlock::GetFloat(int id) const {
    const float* f = Find(_floats, id);
    return f ? *f : 0.0f;
}
void MaterialPropertyBlock::SetFloat(int id, float value) { Put(_floats, id, value); }
bool MaterialPropertyBlock::HasFloat(int id) const { return Find(_floats, id) != nullptr; }

}  // namespace Engine
