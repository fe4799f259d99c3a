// The game executable: the engine's application with the studio libraries and the game.
#include "engine/app/game_main.h"
#include "studio/core/sub_systems_startup.h"
#include "studio/tweening/blackboard.h"
#include "studio/tweening/tween_engines.h"

int main(int argc, char** argv) {
    return Engine::RunGameMain(argc, argv, [] {
        Tarnwick::Common::Runtime::RegisterStartup();
        Tarnwick::Tweening::Runtime::TweenEngines::RegisterRunOnLoad();
        Tarnwick::Tweening::Runtime::Blackboard::RegisterRunOnLoad();
    });
}
