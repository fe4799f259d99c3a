#pragma once
// Static access to one SettingsStore; Derived provides `static SettingsStore& Store()`.
#include <string>
#include <string_view>

#include "engine/core/base/tagged_static.h"
#include "engine/storage/settings_store.h"

namespace Engine {

template <class Derived>
class SettingsFacade {
public:
    static bool HasKey(std::string_view key) { return Derived::Store().HasKey(key); }
    static int GetInt(std::string_view key, int defaultValue = 0) {
        return Derived::Store().GetInt(key, defaultValue);
    }
    static float GetFloat(std::string_view key, float defaultValue = 0.0f) {
        return Derived::Store().GetFloat(key, defaultValue);
    }
    static std::string GetString(std::string_view key, std::string_view defaultValue = "") {
        return Derived::Store().GetString(key, defaultValue);
    }
    static void SetInt(std::string_view key, int value) { Derived::Store().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Derived::Store().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) {
        Derived::Store().SetString(key, value);
    }
    static void DeleteKey(std::string_view key) { Derived::Store().DeleteKey(key); }
    static void DeleteAll() { Derived::Store().DeleteAll(); }
    static void Save() { Derived::Store().Save(); }
    // End-of-run save; logs failures instead of throwing. False when not saved.
    static bool Flush() { return Derived::Store().Flush(); }

protected:
    // For Derived::Store(): the facade's one store, made on first use; a statics reset drops its
    // unsaved state.
    static SettingsStore& MakeStore(const char* label, const char* fileName) {
        return TaggedStatic<SettingsStore, Derived>([&] { return new SettingsStore(label, fileName); },
                                                    [](SettingsStore& s) { s.Forget(); });
    }
};

}  // namespace Engine
