#pragma once
// Renderer: the materials of a drawn object, one per slot, and its property blocks. Nothing is
// drawn; the renderer keeps what is set on it.
//   sharedMaterial(s): the assigned materials (not owned).
//   material(s): per-slot instance copies, made on first access and owned by the renderer; they
//     replace the shared materials of their slots.
//   Property blocks: one for the whole renderer and one per slot, copied in and out.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/material_property_block.h"

namespace Engine {

class Renderer : public Component {
    ENGINE_TYPE(Renderer, Component, "Engine.Renderer", "Engine")

public:
    Renderer();
    ~Renderer() override;

    bool enabled() const { return _enabled; }
    void set_enabled(bool value) { _enabled = value; }

    // Slot 0's material, or null without slots; setting it makes slot 0 (keeping the others).
    Ref<Material> sharedMaterial() const;
    void set_sharedMaterial(Ref<Material> material);
    const std::vector<Ref<Material>>& sharedMaterials() const { return _sharedMaterials; }
    void set_sharedMaterials(std::vector<Ref<Material>> materials);

    // Slot 0's instance material (null without slots, or when slot 0 holds no material).
    Ref<Material> material();
    std::vector<Ref<Material>> materials();

    // Whether a renderer-wide or any per-slot block is set.
    bool HasPropertyBlock() const;
    // Fills block with a copy of the renderer-wide (or the slot's) block; cleared when none is set.
    void GetPropertyBlock(MaterialPropertyBlock& block) const;
    void GetPropertyBlock(MaterialPropertyBlock& block, int materialIndex) const;
    void SetPropertyBlock(const MaterialPropertyBlock& block);
    // Removes the renderer-wide block (per-slot blocks stay).
    void ClearPropertyBlock() { _block.reset(); }
    // Throws ArgumentOutOfRangeException for a negative slot.
    void SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex);

private:
    Ref<Material> InstanceOf(std::size_t slot);

    bool _enabled = true;
    std::vector<Ref<Material>> _sharedMaterials;
    std::vector<std::unique_ptr<Material>> _instances;
    std::optional<MaterialPropertyBlock> _block;
    std::vector<std::optional<MaterialPropertyBlock>> _slotBlocks;
};

class MeshRenderer : public Renderer {
    ENGINE_TYPE_PLAIN(MeshRenderer, Renderer, "Engine.MeshRenderer", "Engine")
};

}  // namespace Engine
