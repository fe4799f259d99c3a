// The game executable: the engine's application with the studio libraries and the game.
#include "engine/app/game_main.h"
#include "engine/assets/asset_types.h"
#include "engine/core/core_types.h"
#include "engine/physics/physics_types.h"
#include "engine/render/render_types.h"
#include "engine/scenes/scene_types.h"
#include "engine/ui/ui_types.h"
#include "game/models/model_types.h"
#include "studio/core/runtime_types.h"
#include "studio/core/sub_systems_startup.h"
#include "studio/mvvm/mvvm_types.h"
#include "studio/tweening/blackboard.h"
#include "studio/tweening/tween_engines.h"
#include "studio/tweening/tweening_types.h"

int main(int argc, char** argv) {
    return Engine::RunGameMain(argc, argv, [] {
        // Types first, engine layer up, so everything content names is known before it loads.
        Engine::RegisterCoreTypes();
        Engine::RegisterAssetTypes();
        Engine::RegisterPhysicsTypes();
        Engine::RegisterRenderTypes();
        Engine::RegisterUITypes();
        Engine::RegisterSceneTypes();
        Tarnwick::Core::Runtime::RegisterTypes();
        Tarnwick::Tweening::Runtime::RegisterTypes();
        Tarnwick::MVVM::Runtime::MVVMTypes::Register();
        Tarnwick::MVVM::Runtime::RegisterModelTypes();
        Tarnwick::Common::Runtime::RegisterStartup();
        Tarnwick::Tweening::Runtime::TweenEngines::RegisterRunOnLoad();
        Tarnwick::Tweening::Runtime::Blackboard::RegisterRunOnLoad();
    });
}
