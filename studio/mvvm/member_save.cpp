/*
 * Describes one saved record to the type system and converts between an array of such records and
 * the map keyed by GUID.
 */
#include "studio/mvvm/member_save.h"

namespace Tarnwick::MVVM::Runtime {

void MemberSave::Describe(::Engine::TypeBuilder<MemberSave>& t) {
    t.ValueType();
    t.SaveRecord();
    t.Field("guid", &MemberSave::guid).Public();
    t.Field("data", &MemberSave::data).Public();
}

void SerializedData::FromSave(const std::vector<MemberSave>& records) {
    // Dropping the old entries first keeps records of an earlier load out of the map.
    _map.Clear();
    for (const MemberSave& r : records) _map.Add(r.guid, r.data);
}

std::vector<MemberSave> SerializedData::ToSave() const {
    std::vector<MemberSave> out;
    out.reserve(static_cast<size_t>(_map.Count()));
    for (const auto& [guid, data] : _map) out.push_back(MemberSave{guid, data});
    return out;
}

}  // namespace Tarnwick::MVVM::Runtime
