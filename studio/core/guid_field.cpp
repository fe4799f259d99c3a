/*
 * Implements the parts of GUIDField that change it, create it or describe it to the type system.
 * Default and Validate both rely on NewGUID and NoId, so a field that has passed through either
 * has no empty text.
 */
#include "studio/core/guid_field.h"

#include "engine/core/math/guid.h"
#include "engine/core/text/utf.h"

namespace Tarnwick::Core::Runtime {

void GUIDField::Describe(::Engine::TypeBuilder<GUIDField>& t) {
    t.ValueType();
    // The quoted names are the keys that FindField looks up, and the order here is the order in
    // which Fields() lists them.
    t.Field("_guid", &GUIDField::_guid).SerializeField();
    t.Field("_userDefinedId", &GUIDField::_userDefinedId).SerializeField();
    t.Field("_usingUserDefinedId", &GUIDField::_usingUserDefinedId).SerializeField();
}

void GUIDField::SetUserDefinedID(std::string value) {
    _userDefinedId = std::move(value);
    _usingUserDefinedId = true;
}

void GUIDField::Validate() {
    // With the switch on, Value() then gives "NO_ID" and does not fall back to the GUID.
    if (_userDefinedId.empty()) _userDefinedId = NoId;
    if (_guid.empty()) _guid = NewGUID();
}

GUIDField GUIDField::Default() {
    GUIDField f;
    f._guid = NewGUID();
    f._userDefinedId = NoId;
    f._usingUserDefinedId = false;
    return f;
}

std::string GUIDField::NewGUID() {
    return ::Engine::Guid::NewGuid().ToString();
}

int32_t GUIDField::StringToHash(std::string_view utf8) {
    // Hashing the bytes directly would differ for non-ASCII text: U+00E9 is two UTF-8 bytes but a
    // single UTF-16 unit.
    const std::u16string units = ::Engine::Utf8ToUtf16(utf8);
    return StringToHash(std::u16string_view(units));
}

}  // namespace Tarnwick::Core::Runtime
