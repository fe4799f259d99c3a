/*
 * Loads a JSON file lazily into a typed map, serves reads and changes from memory, and writes the
 * whole map back on request. Getters, setters and deletions go through Access, which takes the
 * mutex and triggers the load before they look at the map. A damaged file is moved aside and the
 * store starts empty, while a file that can't be read leaves a blocked reason that makes saving
 * changes throw. The dirty flag links changes to Save, which skips the disk when nothing changed.
 */
#include "engine/storage/settings_store.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/base/exceptions.h"
#include "engine/core/debug.h"
#include "engine/core/text/utf.h"
#include "engine/storage/data_directory.h"
#include "engine/storage/file_system.h"

namespace Engine {
namespace {

using Json = nlohmann::json;

// JSON has no NaN or infinity, and the library would write them as null, which ParseEntry rejects,
// so the whole file would count as damaged at the next load. They are stored as texts that
// ParseEntry turns back into floats.
Json FloatToJson(float f) {
    if (std::isnan(f)) return "NaN";
    if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
    return static_cast<double>(f);  // a double holds every float exactly
}

// The entry's value, or an error text describing what is wrong with it.
std::variant<int, float, std::string> ParseEntry(const Json& entry, std::string& problem) {
    // Exactly one member is required, so {"int": 1, "float": 2} is refused rather than one type
    // being picked. The 0 returned along with a problem is only a filler; the caller must test
    // problem first.
    if (!entry.is_object() || entry.size() != 1) {
        problem = "expected an object with one of \"int\", \"float\" or \"string\"";
        return 0;
    }
    const auto member = entry.begin();
    const std::string& type = member.key();
    const Json& v = member.value();
    if (type == "int") {
        if (v.is_number_integer()) {
            // The library keeps unsigned and signed integers apart, so each is compared in its own
            // type before narrowing. 4294967296 is refused here, where a plain cast to int would
            // give 0.
            if (v.is_number_unsigned() ? v.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                                       : (v.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                          v.get<std::int64_t>() <= std::numeric_limits<int>::max()))
                return static_cast<int>(v.get<std::int64_t>());
        }
        problem = "\"int\" is not a 32-bit integer";
        return 0;
    }
    if (type == "float") {
        // Integers count as numbers too, so {"float": 2} loads as 2.0f.
        if (v.is_number()) return static_cast<float>(v.get<double>());
        if (v.is_string()) {
            const auto& s = v.get_ref<const std::string&>();
            if (s == "NaN") return std::numeric_limits<float>::quiet_NaN();
            if (s == "Infinity") return std::numeric_limits<float>::infinity();
            if (s == "-Infinity") return -std::numeric_limits<float>::infinity();
        }
        problem = "\"float\" is not a number";
        return 0;
    }
    if (type == "string") {
        if (v.is_string()) return v.get<std::string>();
        problem = "\"string\" is not a text";
        return 0;
    }
    problem = "unknown type \"" + type + "\"";
    return 0;
}

// The value under key when it holds a T, else null.
template <class T, class Map>
const T* Typed(const Map& values, std::string_view key) {
    // The result points into the map, so it may be used only while the caller holds the lock.
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace

// Holds the lock for one call; a load error is logged after the lock is released, so log
// handlers may use the store.
struct SettingsStore::Access {
    explicit Access(SettingsStore& s) : lock(s._mutex), error(s.EnsureLoadedLocked()) {}
    ~Access() {
        lock.unlock();
        if (error.empty()) return;
        try {
            Debug::LogError(error);
        } catch (...) {
            // A throwing log handler must not escape a destructor.
        }
    }
    // Declared before error because members are initialised in declaration order, and the load
    // that fills error must run under the lock.
    std::unique_lock<std::mutex> lock;
    std::string error;
};

SettingsStore::SettingsStore(std::string label, std::string fileName)
    : _label(std::move(label)), _fileName(std::move(fileName)) {}

std::string SettingsStore::FilePath() const {
    return DataDirectory::Get() + "/" + _fileName;
}

std::string SettingsStore::EnsureLoadedLocked() {
    if (_loaded) return {};
    // Set before any work, so a failed load isn't repeated and logged again on each access; Forget
    // allows another try.
    _loaded = true;
    _dirty = false;
    _values.clear();
    _blockedReason.clear();
    std::string text;
    try {
        // Kept until Forget, so Save writes to the place that was loaded even if the data
        // directory changes in between.
        _path = FilePath();
        std::error_code ec;
        // A missing file is no error: the store is empty and Save may create the file.
        // symlink_status doesn't follow links, so a dangling link isn't taken for a missing file.
        if (std::filesystem::symlink_status(_path, ec).type() == std::filesystem::file_type::not_found)
            return {};
        FileSystem::RemoveStaleTemporaries(std::filesystem::path(_path).parent_path().string());
        text = FileSystem::ReadAllText(_path, MaxFileBytes);
    } catch (const FileTooLargeException& e) {
        // Too large counts as damage and the file is moved aside, while the handler below leaves
        // the file in place and blocks saving.
        text.clear();
        return SetAside(e.Message());
    } catch (const Exception& e) {
        _blockedReason = e.Message();
        return _label + ": cannot load settings (" + e.Message() + "); running without them";
    }

    std::string problem;
    // Filled apart from _values and moved over only when every entry parsed, so one bad entry
    // leaves the store empty, not half loaded.
    std::map<std::string, Value, std::less<>> values;
    try {
        Json doc = Json::parse(text);
        if (!doc.is_object()) problem = "the top level is not an object";
        for (auto it = doc.begin(); problem.empty() && doc.is_object() && it != doc.end(); ++it) {
            Value v = ParseEntry(it.value(), problem);
            if (!problem.empty())
                problem = "key \"" + it.key() + "\": " + problem;
            else
                values.emplace(it.key(), std::move(v));
        }
    } catch (const Json::exception& e) {
        problem = e.what();
    }
    if (problem.empty()) {
        _values = std::move(values);
        return {};
    }

    return SetAside(problem);
}

std::string SettingsStore::SetAside(const std::string& problem) {
    // Damaged: keep the file for inspection under a new name and start empty.
    std::string aside;
    try {
        // On success _blockedReason stays empty, so a later Save may write a new file at _path.
        aside = FileSystem::MoveAside(_path, ".corrupt-");
    } catch (const Exception& e) {
        _blockedReason = "damaged file could not be moved aside: " + e.Message();
        return _label + ": settings file '" + _path + "' is damaged (" + problem +
               ") and could not be moved aside (" + e.Message() +
               "); running without settings, the file is kept";
    }
    return _label + ": settings file '" + _path + "' is damaged (" + problem + "); moved to '" + aside +
           "', starting empty";
}

bool SettingsStore::HasKey(std::string_view key) {
    Access a(*this);
    return _values.find(key) != _values.end();
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) {
    Access a(*this);
    const int* v = Typed<int>(_values, key);
    return v ? *v : defaultValue;
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) {
    Access a(*this);
    const float* v = Typed<float>(_values, key);
    return v ? *v : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) {
    Access a(*this);
    // The string is copied into the return value before the Access object is destroyed, so the
    // copy is made under the lock.
    if (const std::string* v = Typed<std::string>(_values, key)) return *v;
    return std::string(defaultValue);
}

void SettingsStore::SetLocked(std::string_view key, Value value) {
    // Checked at the call because the library's dump throws on invalid UTF-8, and one such key
    // would make later saves fail. Nothing has been changed yet when this throws.
    if (!IsValidUtf8(key)) throw ArgumentException(_label + ": the key is not valid UTF-8", "key");
    auto it = _values.find(key);
    if (it == _values.end())
        _values.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
    _dirty = true;
}

void SettingsStore::SetInt(std::string_view key, int value) {
    Access a(*this);
    SetLocked(key, value);
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    Access a(*this);
    SetLocked(key, value);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    if (!IsValidUtf8(value))
        throw ArgumentException(_label + ": the value of \"" + std::string(key) + "\" is not valid UTF-8",
                                "value");
    Access a(*this);
    SetLocked(key, std::string(value));
}

void SettingsStore::DeleteKey(std::string_view key) {
    Access a(*this);
    auto it = _values.find(key);
    // An absent key leaves _dirty alone, so it causes no write.
    if (it == _values.end()) return;
    _values.erase(it);
    _dirty = true;
}

void SettingsStore::DeleteAll() {
    Access a(*this);
    _values.clear();
    _dirty = true;
}

void SettingsStore::Save() {
    {
        // This lock must end before Access is built, because Access locks the same mutex and it
        // isn't recursive.
        std::lock_guard lock(_mutex);
        if (!_loaded) return;  // never used: nothing to write, no reason to touch the disk
    }
    Access a(*this);
    // Tested before the blocked reason, so a run that only read defaults past an unreadable file
    // can call Save without an exception.
    if (!_dirty) return;
    if (!_blockedReason.empty())
        throw IOException(_label + ": not saved, '" + _path + "' could not be loaded (" + _blockedReason +
                          ")");
    Json doc = Json::object();
    for (const auto& [key, value] : _values) {
        // Setting "a" to 3 gives {"a": {"int": 3}}. The type name lets a load tell the int 2 from
        // the float 2.
        Json entry = Json::object();
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, int>)
                    entry["int"] = v;
                else if constexpr (std::is_same_v<T, float>)
                    entry["float"] = FloatToJson(v);
                else
                    entry["string"] = v;
            },
            value);
        doc[key] = std::move(entry);
    }
    FileSystem::WriteAllTextAtomic(_path, doc.dump(1, '\t') + "\n");
    // Reached only if the write didn't throw, so after a failure the changes stay dirty and the
    // next Save tries again.
    _dirty = false;
}

bool SettingsStore::Flush() {
    try {
        Save();
        return true;
    } catch (const std::exception& e) {
        Debug::LogError(_label + ": settings not saved at exit: " + e.what());
        return false;
    }
}

void SettingsStore::Forget() {
    std::lock_guard lock(_mutex);
    _loaded = false;
    _dirty = false;
    _path.clear();
    _blockedReason.clear();
    _values.clear();
}

}  // namespace Engine
