/*
 * Supplies the facade's store, backed by shared_prefs.json.
 */
#include "engine/storage/shared_preferences.h"

namespace Engine {

SettingsStore& SharedPreferences::Store() {
    return MakeStore("SharedPreferences", FileName);
}

}  // namespace Engine
