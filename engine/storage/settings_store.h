#pragma once
// A typed key-value store kept in memory and persisted as one JSON file in the data directory.
// Each key holds one int, float or string; a read through another type's getter gives the default.
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

class SettingsStore {
public:
    // A larger file is treated as damaged without being read.
    static constexpr std::size_t MaxFileBytes = 16u << 20;

    // label names the store in log and error texts; fileName is relative to the data directory.
    SettingsStore(std::string label, std::string fileName);
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    bool HasKey(std::string_view key);
    int GetInt(std::string_view key, int defaultValue = 0);
    float GetFloat(std::string_view key, float defaultValue = 0.0f);
    std::string GetString(std::string_view key, std::string_view defaultValue = "");
    // Setting replaces the key whatever type it held. Keys and strings must be valid UTF-8
    // (ArgumentException otherwise).
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file atomically when anything changed; throws IOException on failure, and when
    // the file could not be read at load (so a file that may still hold data is never overwritten).
    void Save();
    // Save() for the end of the run: failures are logged, never thrown. False when not saved.
    bool Flush();
    // Drops the in-memory state unsaved; the next access loads the file again.
    void Forget();

    // Full path of the file (resolves the data directory).
    std::string FilePath() const;
    const std::string& Label() const { return _label; }

private:
    using Value = std::variant<int, float, std::string>;
    struct Access;

    // Loads on first use; returns an error text to log once the lock is released.
    std::string EnsureLoadedLocked();
    void SetLocked(std::string_view key, Value value);
    // Moves the damaged file aside (or blocks saving when that fails); returns the text to log.
    std::string SetAside(const std::string& problem);

    const std::string _label;
    const std::string _fileName;
    std::mutex _mutex;
    bool _loaded = false;
    bool _dirty = false;
    std::string _path;
    std::string _blockedReason;  // non-empty: the file exists but could not be read or set aside
    std::map<std::string, Value, std::less<>> _values;
};

}  // namespace Engine
