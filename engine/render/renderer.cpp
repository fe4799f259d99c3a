/*
 * Keeps a renderer's materials and property blocks, and turns shared materials into owned copies
 * on demand. _sharedMaterials and _instances are matched by slot: InstanceOf stores a copy in one
 * and points the other at it, so code that replaces a shared material must also drop the copy of
 * that slot. Property blocks are stored apart and never change a material.
 */
#include "engine/render/renderer.h"

#include <string>

#include "engine/core/base/exceptions.h"

namespace Engine {

void Renderer::Describe(TypeBuilder<Renderer>& t) {
    t.Field("m_Enabled", &Renderer::_enabled).SerializeField();
    t.Field("m_Materials", &Renderer::_sharedMaterials).SerializeField();
}

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

Ref<Material> Renderer::sharedMaterial() const {
    return _sharedMaterials.empty() ? Ref<Material>() : _sharedMaterials[0];
}

void Renderer::set_sharedMaterial(Ref<Material> material) {
    if (_sharedMaterials.empty()) _sharedMaterials.emplace_back();
    _sharedMaterials[0] = std::move(material);
    // Without this, material() would go on returning the copy of the previous material. The other
    // slots keep theirs.
    if (!_instances.empty()) _instances[0].reset();
}

void Renderer::set_sharedMaterials(std::vector<Ref<Material>> materials) {
    _sharedMaterials = std::move(materials);
    _instances.clear();
}

// Returns the slot's own copy, making it on first use. A slot past the end gives null.
Ref<Material> Renderer::InstanceOf(std::size_t slot) {
    if (slot >= _sharedMaterials.size()) return {};
    // Growing the list moves only the owning pointers, so copies already handed out stay at their
    // address.
    if (_instances.size() < _sharedMaterials.size()) _instances.resize(_sharedMaterials.size());
    if (!_instances[slot]) {
        Material* shared = _sharedMaterials[slot].Get();
        // Nothing is stored for an empty slot, so a later call tries again.
        if (!shared) return {};
        _instances[slot] = std::make_unique<Material>(*shared);
        // From here on sharedMaterial() and sharedMaterials() show the copy in this slot, and the
        // original is left untouched.
        _sharedMaterials[slot] = Ref<Material>(_instances[slot].get());
    }
    return Ref<Material>(_instances[slot].get());
}

Ref<Material> Renderer::material() {
    return InstanceOf(0);
}

std::vector<Ref<Material>> Renderer::materials() {
    std::vector<Ref<Material>> out;
    // Empty slots add a null, so positions in the result match the slots.
    for (std::size_t i = 0; i < _sharedMaterials.size(); ++i) out.push_back(InstanceOf(i));
    return out;
}

bool Renderer::HasPropertyBlock() const {
    if (_block) return true;
    for (const auto& b : _slotBlocks)
        if (b) return true;
    return false;
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& block) const {
    block = _block ? *_block : MaterialPropertyBlock();
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& block, int materialIndex) const {
    const auto i = static_cast<std::size_t>(materialIndex);
    // Unlike the setter, a negative or unused slot does not throw here and reads as an empty
    // block.
    block = materialIndex >= 0 && i < _slotBlocks.size() && _slotBlocks[i] ? *_slotBlocks[i]
                                                                           : MaterialPropertyBlock();
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) {
    _block = block;
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex) {
    if (materialIndex < 0)
        throw ArgumentOutOfRangeException(
            "Material index " + std::to_string(materialIndex) + " is out of range.", "materialIndex");
    const auto i = static_cast<std::size_t>(materialIndex);
    // Setting slot 2 first makes three entries, with 0 and 1 unset. The size does not depend on
    // the number of materials.
    if (_slotBlocks.size() <= i) _slotBlocks.resize(i + 1);
    _slotBlocks[i] = block;
}

}  // namespace Engine
