/*
 * Describes the entry record and converts between the working dictionary and the entry list, in
 * the same order both ways.
 */
#include "studio/saving/adaptable_save.h"

namespace Tarnwick::Saving::Runtime {

void AdaptableSaveEntry::Describe(::Engine::TypeBuilder<AdaptableSaveEntry>& t) {
    t.ValueType().SaveRecord();
    t.Field("key", &AdaptableSaveEntry::key).Public();
    t.Field("value", &AdaptableSaveEntry::value).Public();
}

AdaptableSave::Entries AdaptableSave::RuntimeData::ToSave() const {
    Entries out;
    out.reserve(static_cast<std::size_t>(Count()));
    for (const auto& [key, value] : *this) out.emplace_back(key, value);
    return out;
}

void AdaptableSave::RuntimeData::FromSave(const Entries& entries) {
    ::Engine::OrderedMap<std::string, ::Engine::Boxed> filled;
    for (const Entry& e : entries) filled.Add(e.key, e.value);
    // Reached only once each entry has gone into the scratch map, so a repeated key throws while
    // the old contents are still in place.
    Clear();
    for (const auto& [key, value] : filled) Set(key, value);
}

}  // namespace Tarnwick::Saving::Runtime
