#include "game/ui/ui_types.h"

#include "engine/core/type_of.h"
#include "game/ui/aim_input_panel.h"
#include "game/ui/aim_ui.h"

namespace Game::Scripts::Runtime::UI {

void RegisterUITypes() {
    ::Engine::RegisterTypesOf<AimInputPanel, AimUI>();
}

}  // namespace Game::Scripts::Runtime::UI
