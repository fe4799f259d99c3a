#pragma once
// The game's type binder for save files: before a (library, type name) pair from a file is resolved,
// the first conversion whose old library names match exactly replaces the library name, then every
// renaming rule in order rewrites both texts (whole texts, so names inside generic arguments and
// nested types are rewritten too). The result resolves like any other pair; a pair that does not
// resolve fails the load. With a non-empty allow-list, a type whose library is not listed (by simple
// name) fails the load too, so a file can only create records of the listed libraries. Writing is
// not affected.
#include <memory>
#include <string>
#include <vector>

#include "engine/serialization/binder.h"
#include "studio/saving/serialization_binder_object.h"

namespace Game::Scripts::Runtime::Saving {

class SerializationBinder : public ::Tarnwick::Saving::Runtime::SerializationBinderObject {
    ENGINE_TYPE(SerializationBinder, ::Tarnwick::Saving::Runtime::SerializationBinderObject,
                "Game.Scripts.Runtime.Saving.SerializationBinder", "Game.Scripts")

public:
    struct AssemblyConversion {
        ENGINE_RECORD(AssemblyConversion, void,
                      "Game.Scripts.Runtime.Saving.SerializationBinder+AssemblyConversion", "Game.Scripts")
        std::vector<std::string> oldAssemblies;
        std::string newAssembly;
    };

    struct RenamingData {
        ENGINE_RECORD(RenamingData, void, "Game.Scripts.Runtime.Saving.SerializationBinder+RenamingData",
                      "Game.Scripts")
        std::vector<std::string> oldKeys;
        std::string newKey;

        // Every occurrence of each old key, in list order, replaced by newKey; an empty old key throws
        // ArgumentException.
        std::string Process(const std::string& value) const;
    };

    class CustomBinder : public ::Engine::IBinder {
        ENGINE_RECORD(CustomBinder, void, "Game.Scripts.Runtime.Saving.SerializationBinder+CustomBinder",
                      "Game.Scripts")

    public:
        std::vector<AssemblyConversion> _conversions;
        std::vector<RenamingData> _keysReplayser;
        std::vector<std::string> _allowedAssemblies;

        // The resolved type; SerializationException when the rewritten pair names no known type or
        // one outside the allow-list.
        const ::Engine::Type* BindToType(const std::string& assemblyName,
                                         const std::string& typeName) override;
    };

    std::shared_ptr<::Engine::IBinder> Binder() const override { return _binder; }
    CustomBinder& binder() { return *_binder; }

private:
    static CustomBinder GetBinder(const SerializationBinder& self) { return *self._binder; }
    static void SetBinder(SerializationBinder& self, CustomBinder value) { *self._binder = std::move(value); }

    // Shared with the serializer it is installed on, so it outlives a destroyed asset.
    std::shared_ptr<CustomBinder> _binder = std::make_shared<CustomBinder>();
};

}  // namespace Game::Scripts::Runtime::Saving
