/*
 * Stores the flag before notifying, so code run by NotifyEnabledChanged reads the new value;
 * setting an equal value notifies nobody.
 */
#include "engine/core/behaviour.h"

#include "engine/core/game_object.h"

namespace Engine {

void Behaviour::set_enabled(bool value) {
    if (_enabled == value) return;
    _enabled = value;
    NotifyEnabledChanged();
}

bool Behaviour::isActiveAndEnabled() const {
    return _enabled && !IsDestroyed() && OwnerPtr() && OwnerPtr()->activeInHierarchy();
}

}  // namespace Engine
