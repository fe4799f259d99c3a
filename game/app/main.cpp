// The game executable: the engine's application with the studio libraries and the game.
#include "engine/app/game_main.h"
#include "game/app/game_libraries.h"

int main(int argc, char** argv) {
    return Engine::RunGameMain(argc, argv, &Game::Scripts::Runtime::RegisterGameLibraries);
}
