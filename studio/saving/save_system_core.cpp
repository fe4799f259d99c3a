#include "studio/saving/save_system_core.h"

#include <filesystem>

#include "engine/core/base/exceptions.h"
#include "engine/core/base/tagged_static.h"
#include "engine/storage/file_system.h"
#include "studio/core/guid_field.h"
#include "studio/saving/saving_messages.h"
#include "studio/saving/surrogates.h"

namespace Tarnwick::Saving::Runtime {

::Engine::BinaryFormatter& SaveSystemCore::binaryFormatter() {
    struct FormatterTag;
    return ::Engine::TaggedStatic<::Engine::BinaryFormatter, FormatterTag>(
        [] {
            auto* created = new ::Engine::BinaryFormatter();
            AddSurrogate(*created, std::make_shared<Vector3Surrogate>());
            AddSurrogate(*created, std::make_shared<Vector3IntSurrogate>());
            AddSurrogate(*created, std::make_shared<QuaternionSurrogate>());
            return created;
        },
        // A binder is installed per run by the save system's start-up.
        [](::Engine::BinaryFormatter& f) { f.SetBinder(nullptr); });
}

void SaveSystemCore::SetSerializationBinder(std::shared_ptr<::Engine::IBinder> binder) {
    binaryFormatter().SetBinder(std::move(binder));
}

namespace {
void CheckType(SaveSystemCore::SerializationType type) {
    if (type != SaveSystemCore::SerializationType::Binary)
        throw ::Engine::InvalidOperationException(SavingText::InvalidSerializationType);
}
}  // namespace

void SaveSystemCore::Serialize(SerializationType type, std::vector<std::uint8_t>& stream,
                               const ::Engine::Boxed& object) {
    CheckType(type);
    binaryFormatter().Serialize(stream, object);
}

::Engine::Boxed SaveSystemCore::Deserialize(SerializationType type, std::span<const std::uint8_t> stream) {
    CheckType(type);
    return binaryFormatter().Deserialize(stream);
}

void SaveSystemCore::Log(const std::string& message, ::Engine::LogType type) {
    ::Engine::Debug::LogFormat(type, ::Engine::LogOption::None, nullptr, SavingText::LogFormat,
                               SavingText::Tag, message);
}

void SaveSystemCore::CreateFolder(const std::string& path) {
    ::Engine::FileSystem::CreateDirectory(path);
}

bool SaveSystemCore::FolderExists(const std::string& path) {
    return ::Engine::FileSystem::DirectoryExists(path);
}

void SaveSystemCore::RenameFolder(const std::string& path, const std::string& newPath) {
    ::Engine::FileSystem::MoveDirectory(path, newPath);
}

void SaveSystemCore::CopyFolderWithFiles(const std::string& from, const std::string& to) {
    ::Engine::FileSystem::CreateDirectory(to);
    std::string target = to;
    if (!target.empty() && target.back() != '/') target += '/';
    for (const std::string& file : ::Engine::FileSystem::EnumerateFiles(from, false))
        ::Engine::FileSystem::CopyFile(file, target + std::filesystem::path(file).filename().string());
}

std::string SaveSystemCore::GenerateUniqueName() {
    return ::Tarnwick::Core::Runtime::GUIDField::NewGUID();
}

}  // namespace Tarnwick::Saving::Runtime
