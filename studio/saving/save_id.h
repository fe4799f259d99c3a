#pragma once
// SaveID: a save's identifier, either a designer-chosen text or a generated GUID text.
#include <string>

#include "engine/core/enum_type.h"
#include "engine/core/type.h"

namespace Tarnwick::Saving::Runtime {

struct SaveID {
    ENGINE_RECORD(SaveID, void, "Tarnwick.Saving.Runtime.SaveID", "Tarnwick.Saving.Runtime")

    enum class IDType { GUID = 0, SaveID = 1 };

    IDType idType = IDType::SaveID;
    std::string _saveID;
    std::string _GUID;

    // Custom id type with an empty custom id and a new GUID.
    SaveID();
    // The given custom id, no GUID.
    explicit SaveID(std::string saveID);
    SaveID(const SaveID&) = default;
    SaveID& operator=(const SaveID&) = default;

    // The custom id, or the GUID when idType is GUID.
    const std::string& ToString() const { return idType == IDType::GUID ? _GUID : _saveID; }
    operator std::string() const { return ToString(); }

    void GenerateGUID() { _GUID = NewGUID(); }
    static std::string NewGUID();
    // Nothing is checked at run time.
    static void Validate(const SaveID&, const void*) {}
};

ENGINE_ENUM(SaveID::IDType, "Tarnwick.Saving.Runtime.SaveID+IDType", "Tarnwick.Saving.Runtime", GUID, SaveID)

}  // namespace Tarnwick::Saving::Runtime
