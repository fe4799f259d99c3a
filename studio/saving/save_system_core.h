#pragma once
// The save system's shared services: the one serializer of every save (with the three value
// surrogates, and the type binder once installed), the tagged log, and folder operations.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/boxed.h"
#include "engine/core/debug.h"
#include "engine/core/enum_type.h"
#include "engine/serialization/binary_formatter.h"

namespace Tarnwick::Saving::Runtime {

class SaveSystemCore {
public:
    enum class SerializationType { Binary = 0 };

    // The shared serializer, configured on first use.
    static ::Engine::BinaryFormatter& binaryFormatter();
    // nullptr removes the binder.
    static void SetSerializationBinder(std::shared_ptr<::Engine::IBinder> binder);

    // Throw InvalidOperationException "Invalid serialization type" for a type other than Binary.
    static void Serialize(SerializationType type, std::vector<std::uint8_t>& stream,
                          const ::Engine::Boxed& object);
    static ::Engine::Boxed Deserialize(SerializationType type, std::span<const std::uint8_t> stream);

    // "SaveSystem: message", no context.
    static void Log(const std::string& message, ::Engine::LogType type);

    static void CreateFolder(const std::string& path);
    static bool FolderExists(const std::string& path);
    static void RenameFolder(const std::string& path, const std::string& newPath);
    // Creates `to` and copies each file directly inside `from` under the same name (no sub-folders);
    // a file already present in `to` fails the copy (IOException).
    static void CopyFolderWithFiles(const std::string& from, const std::string& to);
    // A new GUID text.
    static std::string GenerateUniqueName();
};

ENGINE_ENUM(SaveSystemCore::SerializationType, "Tarnwick.Saving.Runtime.SaveSystem+Core+SerializationType",
            "Tarnwick.Saving.Runtime", Binary)

}  // namespace Tarnwick::Saving::Runtime
