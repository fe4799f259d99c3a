#pragma once
// ReviveMenu: the revive choice after the player's death. Revive kills the enemies of the active
// section (none when no section is active) and revives the player; Refuse raises the player's
// revive-rejected event, which fails the level. Either way the menu closes.
#include "engine/core/script_behaviour.h"
#include "engine/core/type.h"

namespace Game::Scripts::Runtime::Level {

class ReviveMenu : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(ReviveMenu, ::Engine::ScriptBehaviour, "Game.Scripts.Runtime.UI.ReviveMenu", "Game.Scripts")

public:
    void Open();
    void Revive();
    void Refuse();
    bool IsOpen() const { return _open; }

private:
    void Close();
    bool _open = false;
};

}  // namespace Game::Scripts::Runtime::Level
