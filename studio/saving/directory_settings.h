#pragma once
// Where the save system writes: the root folder (persistent data directory + "/saves/"), a slot
// folder per sub-folder name, a file per key with the extension. Every name that becomes part of a
// path must be one plain file or folder name (no separators, "." or "..", nothing absolute), so
// that no path leaves the save root; anything else throws ArgumentException.
#include <string>

#include "engine/core/enum_type.h"
#include "engine/core/type.h"
#include "studio/saving/save_system_core.h"

namespace Tarnwick::Saving::Runtime {

// SaveSystem::Path.
struct SaveSystemPath {
    ENGINE_RECORD(SaveSystemPath, void, "Tarnwick.Saving.Runtime.SaveSystem+Path", "Tarnwick.Saving.Runtime")

    enum class PathType { PersistentDataPath = 0 };
    static constexpr const char* SAVE_FOLDER = "/saves/";

    PathType _type = PathType::PersistentDataPath;

    // The persistent data directory + "/saves/"; InvalidOperationException "Save path not found" for
    // another type. With no data directory set on the application, the storage layer's is used.
    std::string ToString() const;
    operator std::string() const { return ToString(); }
};

ENGINE_ENUM(SaveSystemPath::PathType, "Tarnwick.Saving.Runtime.SaveSystem+Path+PathType",
            "Tarnwick.Saving.Runtime", PersistentDataPath)

// SaveSystem::SubFolder: a slot folder's name (and its name before an edit).
struct SaveSubFolder {
    ENGINE_RECORD(SaveSubFolder, void, "Tarnwick.Saving.Runtime.SaveSystem+SubFolder",
                  "Tarnwick.Saving.Runtime")

    std::string _name;
    std::string _oldName;

    SaveSubFolder() = default;
    explicit SaveSubFolder(std::string name) : _name(name), _oldName(std::move(name)) {}
    operator const std::string&() const { return _name; }
    const std::string& Name() const { return _name; }
};

struct DirectorySettings {
    ENGINE_RECORD(DirectorySettings, void, "Tarnwick.Saving.Runtime.DirectorySettings",
                  "Tarnwick.Saving.Runtime")

    SaveSystemPath path;
    std::string extension = ".save";
    SaveSystemCore::SerializationType serializationType = SaveSystemCore::SerializationType::Binary;

    // Root + FormatFolderName(name).
    std::string GetSubFolderPath(const std::string& subFolderName) const;
    // Appends "/" unless the name already ends with it.
    static std::string FormatFolderName(const std::string& name);
    // GetSubFolderPath(subFolderName) + fileName + extension.
    std::string GetFilePath(const std::string& subFolderName, const std::string& fileName) const;

    // Throw ArgumentException for a slot name (one trailing "/" allowed) or a file name that is not a
    // single plain path segment.
    static void CheckFolderName(const std::string& name);
    void CheckFileName(const std::string& fileName) const;
};

}  // namespace Tarnwick::Saving::Runtime
