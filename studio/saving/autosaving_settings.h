#pragma once
// When the autosaver asks for a full save: every interval of game time (unless switched off), and
// on quit, focus loss or pause as set.
#include "engine/core/type.h"
#include "studio/core/optional.h"

namespace Tarnwick::Saving::Runtime {

struct AutosavingSettings {
    ENGINE_RECORD(AutosavingSettings, void, "Tarnwick.Saving.Runtime.AutosavingSettings",
                  "Tarnwick.Saving.Runtime")

    ::Tarnwick::Core::Runtime::Optional<float> autosaveInterval{120.0f};
    bool onApplicationQuit = true;
    bool onApplicationLooseFocus = false;
    bool onApplicationPause = false;
};

}  // namespace Tarnwick::Saving::Runtime
