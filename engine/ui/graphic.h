#pragma once
// Graphic: a drawn UI element's colour and raycast flag (nothing is drawn headless).
// Material: the one set on the graphic (none: the default UI material). SetMaterialDirty asks for a
// rebuild at the next canvas update, where the IMaterialModifier components of the object, in
// component order, turn it into materialForRendering.
#include "engine/core/behaviour.h"
#include "engine/core/math/color.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"

namespace Engine {

class Graphic : public Behaviour {
    ENGINE_TYPE(Graphic, Behaviour, "Engine.UI.Graphic", "Engine.UI")

public:
    Graphic();

    Color color() const { return _color; }
    void set_color(Color value) { _color = value; }
    bool raycastTarget() const { return _raycastTarget; }
    void set_raycastTarget(bool value) { _raycastTarget = value; }

    Ref<Material> material() const { return _material; }
    // Stores the material and marks it dirty.
    void set_material(Ref<Material> value);
    void SetMaterialDirty() { _materialDirty = true; }
    bool IsMaterialDirty() const { return _materialDirty; }
    // The material after every modifier of the object had its say (computed now).
    Ref<Material> GetModifiedMaterial() const;
    // As of the last rebuild.
    Ref<Material> materialForRendering() const { return _renderedMaterial; }
    // Canvas update: recomputes materialForRendering and clears the dirty flag.
    void RebuildMaterial();

private:
    Ref<Material> _material;
    Ref<Material> _renderedMaterial;
    bool _materialDirty = true;
    Color _color = Color::white();
    bool _raycastTarget = true;
};

}  // namespace Engine
