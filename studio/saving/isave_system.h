#pragma once
// What a save needs of the system it is registered with: registration under its identifier, and the
// file of a key in the current slot (exists, read, write).
#include <string>

#include "engine/core/boxed.h"

namespace Tarnwick::Saving::Runtime {

class SaveableBase;

class ISaveSystem {
public:
    virtual ~ISaveSystem() = default;
    // False when the save's identifier is taken.
    virtual bool AddSavedItem(SaveableBase& save) = 0;
    virtual bool SaveExists(const std::string& key) = 0;
    // The root object of the key's file.
    virtual ::Engine::Boxed LoadFile(const std::string& key) = 0;
    virtual void SaveFile(const ::Engine::Boxed& object, const std::string& key) = 0;
};

}  // namespace Tarnwick::Saving::Runtime
