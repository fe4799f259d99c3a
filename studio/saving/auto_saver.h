#pragma once
// AutoSaver: raises onBeforeAutoSave every autosave interval of game (scaled) time and, as its
// settings say, when the application quits, loses focus or is paused. While saveAllowed is false
// nothing is raised, though the interval clock still runs and resets. It knows nothing of saves.
#include "engine/core/base/event.h"
#include "engine/core/script_behaviour.h"
#include "studio/saving/autosaving_settings.h"

namespace Tarnwick::Saving::Runtime {

class AutoSaver : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(AutoSaver, ::Engine::ScriptBehaviour, "Tarnwick.Saving.Runtime.AutoSaver",
                "Tarnwick.Saving.Runtime")

public:
    bool saveAllowed = true;
    ::Engine::OwnedEvent<AutoSaver> onBeforeAutoSave;

    // Takes the settings and keeps its object across scene loads.
    void Initialize(const AutosavingSettings& settings);
    void InvokeSave();

    const AutosavingSettings& settings() const { return _settings; }
    float timePassed() const { return _timePassed; }

    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void Update() override;

    AutosavingSettings _settings;
    float _timePassed = 0;
};

}  // namespace Tarnwick::Saving::Runtime
