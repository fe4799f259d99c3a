/*
 * Supplies the store behind the facade's calls, backed by prefs.json.
 */
#include "engine/storage/stored_settings.h"

namespace Engine {

SettingsStore& StoredSettings::Store() {
    return MakeStore("StoredSettings", FileName);
}

}  // namespace Engine
