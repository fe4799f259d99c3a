#pragma once
// IMaterialModifier: a component beside a Graphic that replaces the material the graphic draws
// with. The graphic asks its modifiers, in component order, when its material is rebuilt.
#include "engine/core/ref.h"
#include "engine/core/type.h"
#include "engine/render/material.h"

namespace Engine {

class IMaterialModifier {
    ENGINE_INTERFACE(IMaterialModifier, "Engine.UI.IMaterialModifier", "Engine.UI")

public:
    virtual ~IMaterialModifier() = default;
    virtual Ref<Material> GetModifiedMaterial(const Ref<Material>& baseMaterial) = 0;
};

}  // namespace Engine
