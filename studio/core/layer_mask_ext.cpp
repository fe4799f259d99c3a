/*
 * Implements layer mask edits as single-bit operations on an unsigned copy of the mask, converted
 * back to the engine's signed form at the end.
 */
#include "studio/core/layer_mask_ext.h"

#include <cmath>
#include <cstdint>

#include "engine/core/text/rounding.h"

namespace Tarnwick::Core::Runtime {

namespace {
std::uint32_t Bit(int layer) {
    // Shifting by a negative count or by 32 and more is undefined, so the index is reduced first:
    // 33 gives bit 1 and -1 gives bit 31.
    return 1u << (static_cast<unsigned>(layer) & 31u);
}
std::uint32_t Bits(Engine::LayerMask mask) {
    return static_cast<std::uint32_t>(mask.value);
}
Engine::LayerMask FromBits(std::uint32_t bits) {
    return Engine::LayerMask(static_cast<int>(bits));
}
}  // namespace

bool LayerMaskExt::ContainsLayer(Engine::LayerMask mask, int layer) {
    return (Bits(mask) & Bit(layer)) != 0;
}

Engine::LayerMask LayerMaskExt::AddLayer(Engine::LayerMask mask, int layer) {
    return FromBits(Bits(mask) | Bit(layer));
}

Engine::LayerMask LayerMaskExt::RemoveLayer(Engine::LayerMask mask, int layer) {
    return FromBits(Bits(mask) & ~Bit(layer));
}

Engine::LayerMask LayerMaskExt::ToggleLayer(Engine::LayerMask mask, int layer) {
    return FromBits(Bits(mask) ^ Bit(layer));
}

int LayerMaskExt::GetSingleLayer(Engine::LayerMask mask) {
    // Unsigned input keeps the logarithm's argument non-negative when bit 31 is set.
    return Engine::TruncateToInt(std::log2(static_cast<float>(Bits(mask))));
}

}  // namespace Tarnwick::Core::Runtime
