// Stored settings: whatever the settings file holds, loading gives values or an error and never
// crashes; a store that loaded saves and reads back what was set.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/base/exceptions.h"
#include "engine/core/base/statics.h"
#include "engine/storage/data_directory.h"
#include "engine/storage/settings_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "tw-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        return pattern;
    }();
    Engine::Statics::ResetAll();
    Engine::DataDirectory::Set(dir);
    std::filesystem::remove_all(dir + "/prefs.json.bak");
    std::ofstream(dir + "/prefs.json", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Engine::SettingsStore store("fuzz", "prefs.json");
    (void)store.HasKey("a");
    (void)store.GetString("a");
    (void)store.GetInt("b");
    (void)store.GetFloat("c");
    store.SetInt("fuzz", 7);
    try {
        store.Save();
    } catch (const Engine::IOException&) {
        return 0;  // the file could not be read: it is kept, not overwritten
    }
    store.Forget();
    if (store.GetInt("fuzz") != 7) std::abort();
    return 0;
}
