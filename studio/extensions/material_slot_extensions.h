#pragma once
// MaterialSlotExtensions: the materials and property block of a material slot, its cached initial
// values, its shader's main colour and texture properties, and lazy enumeration of the slots of a
// renderer or of a whole object tree.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/base/exceptions.h"
#include "engine/core/boxed.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/text/generator.h"
#include "engine/render/material.h"
#include "engine/render/material_property_block.h"
#include "engine/render/shader.h"

namespace Tarnwick::Common::Runtime {

template <class T>
class MaterialSlot;

struct MaterialSlotExtensions {
    static constexpr int MainTextureFlag = 128;
    static constexpr int MainColorFlag = 256;

    // The renderer's own (instance) material at the slot; IndexOutOfRangeException past the slots.
    template <class T>
    static ::Engine::Ref<::Engine::Material> GetMaterial(const MaterialSlot<T>& slot) {
        return At(slot.Renderer()->materials(), slot.SlotIndex());
    }
    template <class T>
    static ::Engine::Ref<::Engine::Material> GetSharedMaterial(const MaterialSlot<T>& slot) {
        return At(slot.Renderer()->sharedMaterials(), slot.SlotIndex());
    }
    template <class T>
    static bool TryGetMaterial(const MaterialSlot<T>& slot, ::Engine::Ref<::Engine::Material>& material) {
        return TryGetMaterial(slot.Renderer()->materials(), slot.SlotIndex(), material);
    }
    template <class T>
    static bool TryGetSharedMaterial(const MaterialSlot<T>& slot,
                                     ::Engine::Ref<::Engine::Material>& material) {
        return TryGetMaterial(slot.Renderer()->sharedMaterials(), slot.SlotIndex(), material);
    }
    // The element and true for an index inside the array; empty and false otherwise.
    static bool TryGetMaterial(const std::vector<::Engine::Ref<::Engine::Material>>& materials, int index,
                               ::Engine::Ref<::Engine::Material>& material) {
        const bool inside = index >= 0 && static_cast<std::size_t>(index) < materials.size();
        material = inside ? materials[static_cast<std::size_t>(index)] : ::Engine::Ref<::Engine::Material>();
        return inside;
    }

    // A new block filled from the renderer for the slot.
    template <class T>
    static ::Engine::MaterialPropertyBlock GetPropertyBlock(const MaterialSlot<T>& slot) {
        ::Engine::MaterialPropertyBlock block;
        slot.Renderer()->GetPropertyBlock(block, slot.SlotIndex());
        return block;
    }
    // Whether the renderer has any property block.
    template <class T>
    static bool HasPropertyBlock(const MaterialSlot<T>& slot) {
        return slot.Renderer()->HasPropertyBlock();
    }

    // One new slot per index while the index is below the renderer's current shared-material count.
    template <class T>
    static ::Engine::Generator<std::shared_ptr<MaterialSlot<T>>> GetRendererMaterialSlots(
        ::Engine::Ref<T> target) {
        for (int i = 0; target && static_cast<std::size_t>(i) < target->sharedMaterials().size(); ++i) {
            auto slot = std::make_shared<MaterialSlot<T>>(target, i);
            co_yield slot;
        }
    }
    // The slots of every T on the target's object and its active descendants, collected when the
    // enumeration starts.
    template <class T>
    static ::Engine::Generator<std::shared_ptr<MaterialSlot<T>>> GetChildMaterialSlots(
        ::Engine::Ref<::Engine::Component> target) {
        const std::vector<::Engine::Ref<T>> renderers =
            target ? target->GetComponentsInChildren<T>(false) : std::vector<::Engine::Ref<T>>();
        for (const auto& renderer : renderers)
            for (const auto& slot : GetRendererMaterialSlots<T>(renderer)) co_yield slot;
    }

    // True with the cached value when the key is present and holds a TValue.
    template <class TValue, class T>
    static bool TryGetCachedOriginalProperty(const MaterialSlot<T>& slot, const std::string& property,
                                             TValue& result) {
        ::Engine::Boxed box;
        if (slot.OriginalProperties().TryGetValue(property, box) && box.template Is<TValue>()) {
            result = box.template Get<TValue>();
            return true;
        }
        result = TValue{};
        return false;
    }
    // The cached value, or the default for a value of another kind; KeyNotFoundException when absent.
    template <class TValue, class T>
    static TValue GetCachedOriginalProperty(const MaterialSlot<T>& slot, const std::string& property) {
        const ::Engine::Boxed& box = slot.OriginalProperties().At(property);
        return box.template Is<TValue>() ? box.template Get<TValue>() : TValue{};
    }

    // The first property of the shared material's shader carrying every bit of the main-colour
    // (256) or main-texture (128) flag; -1 when none does or there is no material or shader.
    template <class T>
    static int GetMainColorNameId(const MaterialSlot<T>& slot) {
        return FirstWithFlags(slot, MainColorFlag);
    }
    template <class T>
    static int GetMainTextureNameId(const MaterialSlot<T>& slot) {
        return FirstWithFlags(slot, MainTextureFlag);
    }

private:
    static ::Engine::Ref<::Engine::Material> At(
        const std::vector<::Engine::Ref<::Engine::Material>>& materials, int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= materials.size())
            throw ::Engine::IndexOutOfRangeException("Index was outside the bounds of the array.");
        return materials[static_cast<std::size_t>(index)];
    }
    template <class T>
    static int FirstWithFlags(const MaterialSlot<T>& slot, int flags) {
        ::Engine::Ref<::Engine::Material> material;
        if (!TryGetSharedMaterial(slot, material) || !material || !material->shader()) return -1;
        const ::Engine::Shader& shader = *material->shader();
        for (int i = 0; i < shader.GetPropertyCount(); ++i)
            if ((static_cast<int>(shader.GetPropertyFlags(i)) & flags) == flags)
                return shader.GetPropertyNameId(i);
        return -1;
    }
};

}  // namespace Tarnwick::Common::Runtime
