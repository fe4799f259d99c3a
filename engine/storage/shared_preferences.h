#pragma once
// The device's default shared preferences, a second typed store: <data dir>/shared_prefs.json.
#include "engine/storage/settings_facade.h"

namespace Engine {

class SharedPreferences : public SettingsFacade<SharedPreferences> {
public:
    static constexpr const char* FileName = "shared_prefs.json";
    static SettingsStore& Store();
};

}  // namespace Engine
