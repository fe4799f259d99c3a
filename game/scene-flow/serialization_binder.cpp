/*
 * Turns the library and type names read from a save file into an engine type, in the order
 * convert, rename, resolve, check. Either failure throws, so BindToType never returns null. The
 * Describe functions expose the conversion, renaming and allow lists as serialized fields, which
 * is how an asset supplies them.
 */
#include "game/scene-flow/serialization_binder.h"

#include <algorithm>

#include "engine/core/base/exceptions.h"
#include "engine/core/debug.h"
#include "engine/core/text/format.h"
#include "engine/core/text/string_util.h"
#include "engine/serialization/binary_formatter.h"

namespace Game::Scripts::Runtime::Saving {

namespace {
constexpr const char* kConverted = "Save binder: library {0} of type {1} is read as library {2}";
constexpr const char* kUnresolved = "Could not find type '{0}' in assembly '{1}'.";
constexpr const char* kNotAllowed = "Type '{0}' of assembly '{1}' is not allowed in save files.";
}  // namespace

std::string SerializationBinder::RenamingData::Process(const std::string& value) const {
    std::string result = value;
    // Each key works on the result of the one before, so list order matters: with keys Old and
    // NewX and new key New, OldX becomes NewX and then New. Without keys the text comes back
    // unchanged.
    for (const std::string& oldKey : oldKeys) result = ::Engine::Replace(result, oldKey, newKey);
    return result;
}

const ::Engine::Type* SerializationBinder::CustomBinder::BindToType(const std::string& assemblyName,
                                                                    const std::string& typeName) {
    std::string library = assemblyName;
    std::string type = typeName;
    for (const AssemblyConversion& conversion : _conversions) {
        const auto& old = conversion.oldAssemblies;
        // Compares the name from the file, not a converted one, and the break below ends the
        // search, so conversions never chain.
        if (std::find(old.begin(), old.end(), assemblyName) == old.end()) continue;
        ::Engine::Debug::Log(::Engine::Format(kConverted, assemblyName, typeName, conversion.newAssembly));
        library = conversion.newAssembly;
        break;
    }
    // Rules do chain: each sees what the previous ones made of both texts, including a library
    // name just converted.
    for (const RenamingData& rule : _keysReplayser) {
        library = rule.Process(library);
        type = rule.Process(type);
    }
    const ::Engine::Type* resolved = ::Engine::BinaryFormatter::ResolveType(library, type);
    if (!resolved) throw ::Engine::SerializationException(::Engine::Format(kUnresolved, type, library));
    // Tests the library of the type actually found rather than the rewritten text. An empty list
    // turns the check off.
    if (!_allowedAssemblies.empty() && std::find(_allowedAssemblies.begin(), _allowedAssemblies.end(),
                                                 resolved->Module()) == _allowedAssemblies.end()) {
        throw ::Engine::SerializationException(::Engine::Format(kNotAllowed, type, resolved->Module()));
    }
    return resolved;
}

void SerializationBinder::AssemblyConversion::Describe(::Engine::TypeBuilder<AssemblyConversion>& t) {
    t.Field("oldAssemblies", &AssemblyConversion::oldAssemblies).Public();
    t.Field("newAssembly", &AssemblyConversion::newAssembly).Public();
}

void SerializationBinder::RenamingData::Describe(::Engine::TypeBuilder<RenamingData>& t) {
    t.Field("oldKeys", &RenamingData::oldKeys).Public();
    t.Field("newKey", &RenamingData::newKey).Public();
}

void SerializationBinder::CustomBinder::Describe(::Engine::TypeBuilder<CustomBinder>& t) {
    t.Field("_conversions", &CustomBinder::_conversions).SerializeField();
    t.Field("_keysReplayser", &CustomBinder::_keysReplayser).SerializeField();
    t.Field("_allowedAssemblies", &CustomBinder::_allowedAssemblies).SerializeField();
}

void SerializationBinder::Describe(::Engine::TypeBuilder<SerializationBinder>& t) {
    // The getter hands out a copy and the setter assigns into the existing binder, so a serializer
    // already holding the shared pointer sees the new lists.
    t.AccessorField<CustomBinder>("_binder", &SerializationBinder::GetBinder, &SerializationBinder::SetBinder)
        .SerializeField();
}

}  // namespace Game::Scripts::Runtime::Saving
