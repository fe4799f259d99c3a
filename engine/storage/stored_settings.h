#pragma once
// The application's stored settings: <data dir>/prefs.json.
#include "engine/storage/settings_facade.h"

namespace Engine {

class StoredSettings : public SettingsFacade<StoredSettings> {
public:
    static constexpr const char* FileName = "prefs.json";
    static SettingsStore& Store();
};

}  // namespace Engine
