#pragma once
// MultiTouchAdjuster: switches multi-touch input on or off once, when created.
#include "engine/core/script_behaviour.h"

namespace Tarnwick::Components::Runtime {

class MultiTouchAdjuster : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(MultiTouchAdjuster, ::Engine::ScriptBehaviour,
                "Tarnwick.Components.Runtime.MultiTouchAdjuster", "Tarnwick.Components.Runtime")

public:
    bool IsEnable() const { return _isEnable; }
    void set_IsEnable(bool value) { _isEnable = value; }

    void Awake() override;

private:
    bool _isEnable = false;
};

}  // namespace Tarnwick::Components::Runtime
