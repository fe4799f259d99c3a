#include "engine/storage/stored_settings.h"

#include "engine/core/base/statics.h"

namespace Engine {

SettingsStore& StoredSettings::Store() {
    static SettingsStore* store = [] {
        auto* s = new SettingsStore("StoredSettings", FileName);
        Statics::Register([s] { s->Forget(); });
        return s;
    }();
    return *store;
}

}  // namespace Engine
