#pragma once
// One (key, value) entry of an adaptable save's file; a file's root is an array of these.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/boxed.h"
#include "engine/core/type.h"
#include "engine/serialization/boxed_array.h"
#include "studio/saving/save_file_codec.h"

namespace Tarnwick::Saving::Runtime {

struct AdaptableSaveEntry {
    ENGINE_RECORD(AdaptableSaveEntry, void, "Tarnwick.Saving.Runtime.AdaptableSave+Entry",
                  "Tarnwick.Saving.Runtime")

    std::string key;
    ::Engine::Boxed value;

    AdaptableSaveEntry() = default;
    AdaptableSaveEntry(std::string key_, ::Engine::Boxed value_)
        : key(std::move(key_)), value(std::move(value_)) {}
};

// Entries go into files as an Entry[] (null reads as no entries).
template <>
struct SaveFileCodec<std::vector<AdaptableSaveEntry>> {
    static ::Engine::Boxed Box(const std::vector<AdaptableSaveEntry>& entries) {
        return ::Engine::BoxedArray::From(entries);
    }
    static std::vector<AdaptableSaveEntry> Unbox(const ::Engine::Boxed& object) {
        return ::Engine::BoxedArray::To<AdaptableSaveEntry>(object);
    }
};

}  // namespace Tarnwick::Saving::Runtime
