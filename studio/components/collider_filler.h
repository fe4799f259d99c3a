/*
 * Holds plain settings: which colliders, which colour (opaque green at first) and when to draw,
 * with no method here that acts on them.
 */
#pragma once
// ColliderFiller: marks colliders for filled drawing in the editor; nothing happens while playing.
#include <vector>

#include "engine/core/enum_type.h"
#include "engine/core/math/color.h"
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "engine/physics/collider.h"

namespace Tarnwick::Components::Runtime {

class ColliderFiller : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(ColliderFiller, ::Engine::ScriptBehaviour, "Tarnwick.Components.Runtime.ColliderFiller",
                "Tarnwick.Components.Runtime")

public:
    // The numbers are written out, so inserting or reordering names leaves the existing values
    // unchanged.
    enum class DrawType { DontDraw = 0, Always = 1, OnlyWhenSelected = 2 };

    std::vector<::Engine::Ref<::Engine::Collider>> colliders;
    ::Engine::Color color{0.0f, 1.0f, 0.0f, 1.0f};
    DrawType drawType = DrawType::OnlyWhenSelected;
};

// Repeats the enumerators by name; keep this list in step with the enum.
ENGINE_ENUM(ColliderFiller::DrawType, "Tarnwick.Components.Runtime.ColliderFiller+DrawType",
            "Tarnwick.Components.Runtime", DontDraw, Always, OnlyWhenSelected)

}  // namespace Tarnwick::Components::Runtime
