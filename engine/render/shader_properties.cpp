/*
 * Stores property values as unsorted lists of id and value pairs, one list per kind, searched from
 * the front. The public methods only pick the list and pass it to Find, Put or Read. As Put is the
 * only way in, an id occurs at most once in each list.
 */
#include "engine/render/shader_properties.h"

namespace Engine {

namespace {
// The pointer leads into the list, so it holds only until the next Put or clear.
template <class V>
const V* Find(const std::vector<std::pair<int, V>>& list, int id) {
    for (const auto& e : list)
        if (e.first == id) return &e.second;
    return nullptr;
}
// Overwrites in place when the id is present: setting one id to 1 and then 2 leaves a single entry
// with 2.
template <class V>
void Put(std::vector<std::pair<int, V>>& list, int id, V value) {
    for (auto& e : list)
        if (e.first == id) {
            e.second = std::move(value);
            return;
        }
    list.emplace_back(id, std::move(value));
}
template <class V>
V Read(const std::vector<std::pair<int, V>>& list, int id) {
    const V* v = Find(list, id);
    // A missing id and a stored zero read alike, and only the Has methods tell them apart.
    return v ? *v : V();
}
}  // namespace

Color ShaderProperties::GetColor(int id) const {
    return Read(_colors, id);
}
void ShaderProperties::SetColor(int id, Color value) {
    Put(_colors, id, value);
}
bool ShaderProperties::HasColor(int id) const {
    return Find(_colors, id) != nullptr;
}
float ShaderProperties::GetFloat(int id) const {
    return Read(_floats, id);
}
void ShaderProperties::SetFloat(int id, float value) {
    Put(_floats, id, value);
}
bool ShaderProperties::HasFloat(int id) const {
    return Find(_floats, id) != nullptr;
}
int ShaderProperties::GetInt(int id) const {
    return Read(_ints, id);
}
void ShaderProperties::SetInt(int id, int value) {
    Put(_ints, id, value);
}
bool ShaderProperties::HasInt(int id) const {
    return Find(_ints, id) != nullptr;
}
Vector4 ShaderProperties::GetVector(int id) const {
    return Read(_vectors, id);
}
void ShaderProperties::SetVector(int id, Vector4 value) {
    Put(_vectors, id, value);
}
bool ShaderProperties::HasVector(int id) const {
    return Find(_vectors, id) != nullptr;
}
Ref<Texture2D> ShaderProperties::GetTexture(int id) const {
    return Read(_textures, id);
}
void ShaderProperties::SetTexture(int id, Ref<Texture2D> value) {
    Put(_textures, id, std::move(value));
}
bool ShaderProperties::HasTexture(int id) const {
    // Looks for the entry, not at the reference in it, so an id set to a null texture still counts
    // as held.
    return Find(_textures, id) != nullptr;
}

}  // namespace Engine
