#include "game/ui/ui_types.h"

#include "engine/core/type_of.h"
#include "game/ui/aim_input_panel.h"

namespace Game::Scripts::Runtime::UI {

void RegisterUITypes() { ::Engine::RegisterTypesOf<AimInputPanel>(); }

}  // namespace Game::Scripts::Runtime::UI
