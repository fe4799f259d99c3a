#include "engine/storage/shared_preferences.h"

#include "engine/core/base/statics.h"

namespace Engine {

SettingsStore& SharedPreferences::Store() {
    static SettingsStore* store = [] {
        auto* s = new SettingsStore("SharedPreferences", FileName);
        Statics::Register([s] { s->Forget(); });
        return s;
    }();
    return *store;
}

}  // namespace Engine
