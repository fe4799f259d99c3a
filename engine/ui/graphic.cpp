/*
 * Keeps the material in two steps: changes only store a value or raise the dirty flag, and the
 * modifier chain runs when RebuildMaterial is called.
 */
#include "engine/ui/graphic.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/material_modifier.h"

namespace Engine {

void Graphic::Describe(TypeBuilder<Graphic>& t) {
    t.Field("m_Color", &Graphic::_color).SerializeField();
    t.Field("m_RaycastTarget", &Graphic::_raycastTarget).SerializeField();
    t.Field("m_Material", &Graphic::_material).SerializeField();
}

Graphic::Graphic() {
    CanvasUpdateRegistry::Install();
}

void Graphic::set_material(Ref<Material> value) {
    _material = std::move(value);
    SetMaterialDirty();
}

Ref<Material> Graphic::GetModifiedMaterial() const {
    Ref<Material> current = _material;
    for (const auto& modifier : gameObject()->GetComponents<IMaterialModifier>())
        current = modifier->GetModifiedMaterial(current);
    return current;
}

void Graphic::RebuildMaterial() {
    // Cleared before the modifiers run, so one that calls SetMaterialDirty meanwhile leaves the
    // graphic dirty for another rebuild.
    _materialDirty = false;
    _renderedMaterial = GetModifiedMaterial();
}

}  // namespace Engine
