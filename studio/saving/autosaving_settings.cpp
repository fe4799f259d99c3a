/*
 * Registers the four autosave settings with the engine's type system; each text name is written
 * out separately from its member, so a rename has to change both.
 */
#include "studio/saving/autosaving_settings.h"

namespace Tarnwick::Saving::Runtime {

void AutosavingSettings::Describe(::Engine::TypeBuilder<AutosavingSettings>& t) {
    t.Field("autosaveInterval", &AutosavingSettings::autosaveInterval).Public();
    t.Field("onApplicationQuit", &AutosavingSettings::onApplicationQuit).Public();
    t.Field("onApplicationLooseFocus", &AutosavingSettings::onApplicationLooseFocus).Public();
    t.Field("onApplicationPause", &AutosavingSettings::onApplicationPause).Public();
}

}  // namespace Tarnwick::Saving::Runtime
