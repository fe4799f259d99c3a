#pragma once
// Behaviour: a component that can be enabled and disabled.
#include "engine/core/component.h"

namespace Engine {

class Behaviour : public Component {
    ENGINE_TYPE_PLAIN(Behaviour, Component, "Engine.Behaviour", "Engine")

public:
    bool enabled() const { return _enabled; }
    // Runs OnEnable / OnDisable at once when the change makes the component start or stop
    // being enabled on an active object.
    void set_enabled(bool value);
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    bool EnabledSelf() const override { return _enabled; }

private:
    bool _enabled = true;
};

}  // namespace Engine
