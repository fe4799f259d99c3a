#pragma once
// IBossHealthBar: what a boss asks of the game screen's boss health bar. SetLinkedValue follows the
// boss's health (a read-only property, kept alive by the boss while linked) against its maximum;
// ClearLinkedValue stops following and hides the bar.
#include "engine/core/type.h"
#include "studio/mvvm/property_interfaces.h"

namespace Game::Scripts::Runtime::Characters {

class IBossHealthBar {
    ENGINE_INTERFACE(IBossHealthBar, "Game.Scripts.Runtime.UI.IBossHealthBar", "Game.Scripts")

public:
    virtual ~IBossHealthBar() = default;
    virtual void SetLinkedValue(::Tarnwick::MVVM::Runtime::IReadOnlyProperty<float>& health,
                                float maxHealth) = 0;
    virtual void ClearLinkedValue() = 0;
};

}  // namespace Game::Scripts::Runtime::Characters
