#pragma once
// Physics layer masks as 32-bit sets; layer indices are taken modulo 32.
#include "engine/core/math/layer_mask.h"

namespace Tarnwick::Core::Runtime {

struct LayerMaskExt {
    static bool ContainsLayer(Engine::LayerMask mask, int layer);
    static Engine::LayerMask AddLayer(Engine::LayerMask mask, int layer);
    static Engine::LayerMask RemoveLayer(Engine::LayerMask mask, int layer);
    static Engine::LayerMask ToggleLayer(Engine::LayerMask mask, int layer);
    // The base-2 logarithm of the mask truncated to an integer: the layer of a one-layer mask. The mask
    // is read as unsigned, so layer 31 works too; an empty mask gives the int minimum.
    static int GetSingleLayer(Engine::LayerMask mask);
};

}  // namespace Tarnwick::Core::Runtime
