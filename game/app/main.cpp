// The game executable: the engine's application with the studio libraries and the game.
#include "engine/app/game_main.h"
#include "engine/assets/asset_types.h"
#include "engine/core/core_types.h"
#include "engine/physics/physics_types.h"
#include "engine/scenes/scene_types.h"
#include "studio/core/runtime_types.h"
#include "studio/core/sub_systems_startup.h"
#include "studio/tweening/blackboard.h"
#include "studio/tweening/tween_engines.h"

int main(int argc, char** argv) {
    return Engine::RunGameMain(argc, argv, [] {
        // Types first, engine layer up, so everything content names is known before it loads.
        Engine::RegisterCoreTypes();
        Engine::RegisterAssetTypes();
        Engine::RegisterPhysicsTypes();
        Engine::RegisterSceneTypes();
        Tarnwick::Core::Runtime::RegisterTypes();
        Tarnwick::Common::Runtime::RegisterStartup();
        Tarnwick::Tweening::Runtime::TweenEngines::RegisterRunOnLoad();
        Tarnwick::Tweening::Runtime::Blackboard::RegisterRunOnLoad();
    });
}
