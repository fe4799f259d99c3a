/*
 * Registers the types of three interface headers in two batches, one for aiming and one for
 * badges.h, whose record, enum and tween module are included with the components.
 */
#include "game/ui/ui_types.h"

#include "engine/core/type_of.h"
#include "game/ui/aim_input_panel.h"
#include "game/ui/aim_ui.h"
#include "game/ui/badges.h"

namespace Game::Scripts::Runtime::UI {

void RegisterUITypes() {
    ::Engine::RegisterTypesOf<AimInputPanel, AimUI>();
    ::Engine::RegisterTypesOf<DateTimeLabel, DateTimeLabel::Compensation, BossHealthBar, NotifierBadge,
                              MenuModeFlag, UIShineEffect, GXUIGlossModule, LocalizedParams,
                              DateTimeApplyMode>();
}

}  // namespace Game::Scripts::Runtime::UI
