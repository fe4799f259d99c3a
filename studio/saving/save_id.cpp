/*
 * Creates identifiers and describes their fields to the engine; generated GUIDs come from
 * GUIDField::NewGUID, so the form of their text is decided there.
 */
#include "studio/saving/save_id.h"

#include "studio/core/guid_field.h"

namespace Tarnwick::Saving::Runtime {

SaveID::SaveID() : _GUID(NewGUID()) {}

SaveID::SaveID(std::string saveID) : _saveID(std::move(saveID)) {}

std::string SaveID::NewGUID() {
    return ::Tarnwick::Core::Runtime::GUIDField::NewGUID();
}

void SaveID::Describe(::Engine::TypeBuilder<SaveID>& t) {
    t.Field("idType", &SaveID::idType).Public();
    t.Field("_saveID", &SaveID::_saveID).SerializeField();
    t.Field("_GUID", &SaveID::_GUID).SerializeField();
}

}  // namespace Tarnwick::Saving::Runtime
