/*
 * Settles the player's death: Revive kills the active section's enemies before it announces the
 * revival, Refuse announces the rejection, and both finish through Close, which clears the flag
 * that Open set.
 */
#include "game/level/revive_menu.h"

#include "game/level/enemy.h"
#include "game/level/level_player.h"
#include "game/level/level_section.h"

namespace Game::Scripts::Runtime::Level {

void ReviveMenu::Describe(::Engine::TypeBuilder<ReviveMenu>&) {}

void ReviveMenu::Open() {
    _open = true;
}

void ReviveMenu::Revive() {
    if (::Engine::Ref<LevelSection> section = LevelSection::ActiveSection())
        Enemy::KillAllOnPlayerRevive(section->Enemies(), LevelPlayer::Instance());
    LevelPlayer::NotifyRevived();
    Close();
}

void ReviveMenu::Refuse() {
    LevelPlayer::NotifyReviveRejected();
    Close();
}

void ReviveMenu::Close() {
    _open = false;
}

}  // namespace Game::Scripts::Runtime::Level
