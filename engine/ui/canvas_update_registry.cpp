/*
 * Runs the UI's rebuild in a fixed order: scheduled panel actions, panel layout, canvas layout,
 * then dirty materials, so each stage can pick up what the earlier ones changed. One shared flag
 * both reports that a rebuild is running and turns away nested calls.
 */
#include "engine/ui/canvas_update_registry.h"

#include "engine/core/base/statics.h"
#include "engine/core/object.h"
#include "engine/core/player_loop.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_panel.h"

namespace Engine {
namespace {

struct RebuildState {
    bool rebuilding = false;
};

RebuildState& State() {
    return Statics::Instance<RebuildState>();
}

}  // namespace

bool CanvasUpdateRegistry::IsRebuildingGraphics() {
    return State().rebuilding;
}

void CanvasUpdateRegistry::PerformUpdate() {
    if (State().rebuilding) return;  // a modifier that triggers another update waits for the next one
    // The destructor clears the flag even when a step throws; left set, it would turn later
    // updates into no-ops.
    struct Scope {
        Scope() { State().rebuilding = true; }
        ~Scope() { State().rebuilding = false; }
    } scope;
    UIElements::Panels::RunScheduled();
    UIElements::Panels::LayoutAll();
    LayoutRebuilder::Update();
    for (const auto& graphic : Object::FindObjectsOfType<Graphic>())
        if (graphic && graphic->IsMaterialDirty()) graphic->RebuildMaterial();
}

void CanvasUpdateRegistry::Install() {
    static const bool installed = [] {
        PlayerLoop::SetEngineCallback<PlayerLoop::LateUpdate::CanvasUpdate>(
            &CanvasUpdateRegistry::PerformUpdate);
        return true;
    }();
    (void)installed;
}

}  // namespace Engine
