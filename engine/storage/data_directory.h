#pragma once
// The persistent data directory: where saves and stored settings live.
#include <string>

namespace Engine {

class DataDirectory {
public:
    static constexpr const char* ProductName = "RopeGunGame";

    // Explicit directory (the --data-dir argument); an empty path clears it.
    static void Set(const std::string& path);
    // Absolute, without a trailing "/", created on first use. In order: the explicit directory,
    // $TW_DATA_DIR, $XDG_DATA_HOME/<product>, ~/.local/share/<product>.
    // Throws IOException when none can be found or the folder cannot be created.
    static std::string Get();
    // The directory Get() would use, without creating it.
    static std::string Resolve();
};

}  // namespace Engine
