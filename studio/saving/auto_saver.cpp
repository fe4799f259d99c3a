/*
 * Turns elapsed game time and the application's focus, pause and quit callbacks into calls of
 * InvokeSave, the one place that checks saveAllowed and raises the event.
 */
#include "studio/saving/auto_saver.h"

#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace Tarnwick::Saving::Runtime {

void AutoSaver::Initialize(const AutosavingSettings& settings) {
    _settings = settings;
    ::Engine::Object::DontDestroyOnLoad(gameObject());
}

void AutoSaver::InvokeSave() {
    if (saveAllowed) onBeforeAutoSave.Raise();
}

void AutoSaver::Update() {
    // While the interval is disabled the clock stands still but keeps the time already counted.
    if (!_settings.autosaveInterval.Enabled) return;
    _timePassed += ::Engine::Time::deltaTime();
    if (_timePassed >= _settings.autosaveInterval.Value) {
        // Restarts from zero and drops the overshoot: at 120.3 of 120 seconds, the 0.3 is lost.
        _timePassed = 0;
        InvokeSave();
    }
}

void AutoSaver::OnApplicationFocus(bool hasFocus) {
    // Only focus loss is ignored in the editor; pause and quit are not.
    if (!hasFocus && _settings.onApplicationLooseFocus && !::Engine::Application::isEditor()) InvokeSave();
}

void AutoSaver::OnApplicationPause(bool paused) {
    if (paused && _settings.onApplicationPause) InvokeSave();
}

void AutoSaver::OnApplicationQuit() {
    if (_settings.onApplicationQuit) InvokeSave();
}

void AutoSaver::Describe(::Engine::TypeBuilder<AutoSaver>& t) {
    t.Field("saveAllowed", &AutoSaver::saveAllowed).Public();
    t.Field("_settings", &AutoSaver::_settings).SerializeField();
}

}  // namespace Tarnwick::Saving::Runtime
