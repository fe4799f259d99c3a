#pragma once
// MaterialSlot<T>: one material slot of one renderer (T: a renderer type). Shader properties are
// changed through the renderer's property block for that slot, so the shared material and other
// renderers that use it stay untouched. Initial values read from the shared material can be cached
// (keyed by the property id as decimal text; the first cached value wins) and put back later.
// Every read takes a fresh copy of the slot's block.
#include <string>
#include <utility>

#include "engine/core/boxed.h"
#include "engine/core/math/color.h"
#include "engine/core/math/vector4.h"
#include "engine/core/ref.h"
#include "engine/core/text/ordered_map.h"
#include "engine/render/material_property_block.h"
#include "engine/render/renderer.h"
#include "engine/render/texture2d.h"
#include "studio/extensions/material_slot_extensions.h"

namespace Tarnwick::Common::Runtime {

template <class T>
class MaterialSlot {
public:
    using Properties = ::Engine::OrderedMap<std::string, ::Engine::Boxed>;

    MaterialSlot() = default;
    MaterialSlot(::Engine::Ref<T> renderer, int slotIndex)
        : _renderer(std::move(renderer)), _slotIndex(slotIndex) {}

    const ::Engine::Ref<T>& Renderer() const { return _renderer; }
    int SlotIndex() const { return _slotIndex; }
    const Properties& OriginalProperties() const { return _originalProperties; }

    // --- cache of initial values ---
    // A present key throws DuplicateKeyException.
    void AddOriginalProperty(const std::string& key, ::Engine::Boxed value) {
        _originalProperties.Add(key, std::move(value));
    }
    void TryAddOriginalProperty(const std::string& key, ::Engine::Boxed value) {
        _originalProperties.TryAdd(key, std::move(value));
    }
    void TryCacheOriginalColor(int propertyID) {
        TryAddOriginalProperty(
            std::to_string(propertyID),
            ::Engine::Boxed::From(MaterialSlotExtensions::GetSharedMaterial(*this)->GetColor(propertyID)));
    }
    void TryCacheOriginalTexture(int propertyID) {
        TryAddOriginalProperty(
            std::to_string(propertyID),
            ::Engine::Boxed::From(MaterialSlotExtensions::GetSharedMaterial(*this)->GetTexture(propertyID)));
    }
    // The key must be cached (KeyNotFoundException); a cached value of another kind resets to zero.
    void ResetColor(int propertyId) {
        SetColor(propertyId, MaterialSlotExtensions::GetCachedOriginalProperty<::Engine::Color>(
                                 *this, std::to_string(propertyId)));
    }
    void TryResetColor(int propertyId) {
        ::Engine::Color cached;
        if (MaterialSlotExtensions::TryGetCachedOriginalProperty(*this, std::to_string(propertyId), cached))
            SetColor(propertyId, cached);
    }
    void ResetTexture(int propertyId) {
        SetTexture(propertyId,
                   MaterialSlotExtensions::GetCachedOriginalProperty<::Engine::Ref<::Engine::Texture2D>>(
                       *this, std::to_string(propertyId)));
    }
    void TryResetTexture(int propertyId) {
        ::Engine::Ref<::Engine::Texture2D> cached;
        if (MaterialSlotExtensions::TryGetCachedOriginalProperty(*this, std::to_string(propertyId), cached))
            SetTexture(propertyId, cached);
    }

    // --- reads of the slot's block ---
    ::Engine::Color GetPropertyColor(int id) const { return Block().GetColor(id); }
    ::Engine::Ref<::Engine::Texture2D> GetPropertyTexture(int id) const { return Block().GetTexture(id); }
    float GetPropertyFloat(int id) const { return Block().GetFloat(id); }
    int GetPropertyInt(int id) const { return Block().GetInt(id); }
    ::Engine::Vector4 GetPropertyVector(int id) const { return Block().GetVector(id); }

    // False with the zero value when the renderer has no block at all or the slot's block holds no
    // value of that kind under id.
    bool TryGetPropertyColor(int id, ::Engine::Color& value) const {
        return TryRead(
            id, value, [](const ::Engine::MaterialPropertyBlock& b, int i) { return b.HasColor(i); },
            [](const ::Engine::MaterialPropertyBlock& b, int i) { return b.GetColor(i); });
    }
    bool TryGetPropertyTexture(int id, ::Engine::Ref<::Engine::Texture2D>& value) const {
        return TryRead(
            id, value, [](const ::Engine::MaterialPropertyBlock& b, int i) { return b.HasTexture(i); },
            [](const ::Engine::MaterialPropertyBlock& b, int i) { return b.GetTexture(i); });
    }
    bool TryGetPropertyFloat(int id, float& value) const {
        return TryRead(
            id, value, [](const ::Engine::MaterialPropertyBlock& b, int i) { return b.HasFloat(i); },
            [](const ::Engine::MaterialPropertyBlock& b, int i) { return b.GetFloat(i); });
    }
    bool TryGetPropertyInt(int id, int& value) const {
        return TryRead(
            id, value, [](const ::Engine::MaterialPropertyBlock& b, int i) { return b.HasInt(i); },
            [](const ::Engine::MaterialPropertyBlock& b, int i) { return b.GetInt(i); });
    }
    bool TryGetPropertyVector(int id, ::Engine::Vector4& value) const {
        return TryRead(
            id, value, [](const ::Engine::MaterialPropertyBlock& b, int i) { return b.HasVector(i); },
            [](const ::Engine::MaterialPropertyBlock& b, int i) { return b.GetVector(i); });
    }

    // --- writes: one value into the slot's block, the rest kept ---
    void SetColor(int id, ::Engine::Color value) {
        Write([&](::Engine::MaterialPropertyBlock& b) { b.SetColor(id, value); });
    }
    void SetTexture(int id, ::Engine::Ref<::Engine::Texture2D> value) {
        Write([&](::Engine::MaterialPropertyBlock& b) { b.SetTexture(id, value); });
    }
    void SetFloat(int id, float value) {
        Write([&](::Engine::MaterialPropertyBlock& b) { b.SetFloat(id, value); });
    }
    void SetInt(int id, int value) {
        Write([&](::Engine::MaterialPropertyBlock& b) { b.SetInt(id, value); });
    }
    void SetVector(int id, ::Engine::Vector4 value) {
        Write([&](::Engine::MaterialPropertyBlock& b) { b.SetVector(id, value); });
    }

private:
    ::Engine::MaterialPropertyBlock Block() const { return MaterialSlotExtensions::GetPropertyBlock(*this); }

    template <class V, class Has, class Get>
    bool TryRead(int id, V& value, Has has, Get get) const {
        value = V{};
        if (!MaterialSlotExtensions::HasPropertyBlock(*this)) return false;
        const ::Engine::MaterialPropertyBlock block = Block();
        if (!has(block, id)) return false;
        value = get(block, id);
        return true;
    }
    template <class F>
    void Write(F set) {
        ::Engine::MaterialPropertyBlock block = Block();
        set(block);
        _renderer->SetPropertyBlock(block, _slotIndex);
    }

    Properties _originalProperties;
    ::Engine::Ref<T> _renderer;
    int _slotIndex = 0;
};

}  // namespace Tarnwick::Common::Runtime
