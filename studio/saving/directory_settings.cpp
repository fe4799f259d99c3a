/*
 * Builds the paths of save files from the root, a slot folder and a file name. GetFilePath checks
 * the file name first, then GetSubFolderPath checks the slot name and joins it to the root, so a
 * refused name throws before a path is returned. With data directory "/d", slot "slot1", file
 * "wallet" and the default extension, the result is "/d/saves/slot1/wallet.save".
 */
#include "studio/saving/directory_settings.h"

#include "engine/core/application.h"
#include "engine/core/base/exceptions.h"
#include "engine/core/text/format.h"
#include "engine/storage/data_directory.h"
#include "engine/storage/file_system.h"
#include "studio/saving/saving_messages.h"

namespace Tarnwick::Saving::Runtime {

std::string SaveSystemPath::ToString() const {
    // PersistentDataPath is the one declared value, so this catches any other number in the
    // serialized field.
    if (_type != PathType::PersistentDataPath)
        throw ::Engine::InvalidOperationException(SavingText::SavePathNotFound);
    std::string data = ::Engine::Application::persistentDataPath();
    // Never the file system root: without an explicit directory, the storage layer's own.
    if (data.empty()) data = ::Engine::DataDirectory::Get();
    // SAVE_FOLDER brings its own slash at both ends, so a slot folder can be appended directly.
    return data + SAVE_FOLDER;
}

std::string DirectorySettings::GetSubFolderPath(const std::string& subFolderName) const {
    CheckFolderName(subFolderName);
    return path.ToString() + FormatFolderName(subFolderName);
}

std::string DirectorySettings::FormatFolderName(const std::string& name) {
    // Both "slot1" and "slot1/" give "slot1/"; an empty name gives "/".
    if (!name.empty() && name.back() == '/') return name;
    return name + "/";
}

std::string DirectorySettings::GetFilePath(const std::string& subFolderName,
                                           const std::string& fileName) const {
    CheckFileName(fileName);
    return GetSubFolderPath(subFolderName) + fileName + extension;
}

void DirectorySettings::CheckFolderName(const std::string& name) {
    std::string segment = name;
    // Drops one slash at most: "slot1/" is checked as "slot1", but "slot1//" is checked as
    // "slot1/" and still contains a separator.
    if (!segment.empty() && segment.back() == '/') segment.pop_back();
    if (!::Engine::FileSystem::IsSafePathSegment(segment))
        throw ::Engine::ArgumentException(::Engine::Format(SavingText::UnsafeName, name), "subFolderName");
}

void DirectorySettings::CheckFileName(const std::string& fileName) const {
    // Name and extension are checked together because they form one path segment; a separator in
    // the configurable extension is refused too.
    if (!::Engine::FileSystem::IsSafePathSegment(fileName + extension))
        throw ::Engine::ArgumentException(::Engine::Format(SavingText::UnsafeName, fileName + extension),
                                          "fileName");
}

void SaveSystemPath::Describe(::Engine::TypeBuilder<SaveSystemPath>& t) {
    t.Field("_type", &SaveSystemPath::_type).SerializeField();
}

void SaveSubFolder::Describe(::Engine::TypeBuilder<SaveSubFolder>& t) {
    t.Field("_name", &SaveSubFolder::_name).SerializeField();
    t.Field("_oldName", &SaveSubFolder::_oldName).SerializeField();
}

void DirectorySettings::Describe(::Engine::TypeBuilder<DirectorySettings>& t) {
    t.Field("path", &DirectorySettings::path).Public();
    t.Field("extension", &DirectorySettings::extension).Public();
    t.Field("serializationType", &DirectorySettings::serializationType).Public();
}

}  // namespace Tarnwick::Saving::Runtime
