#pragma once
// AdaptableSave: a save whose file is a list of (key, value) entries rather than one fixed record, so
// a newer build can read an older file: a subclass takes each value by key and falls back to its
// defaults for keys the file lacks. _runtimeData is the working dictionary between Deserialize and
// Serialize.
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/text/ordered_map.h"
#include "studio/saving/adaptable_save_entry.h"
#include "studio/saving/saveable.h"

namespace Tarnwick::Saving::Runtime {

class AdaptableSave : public Saveable<std::vector<AdaptableSaveEntry>> {
    ENGINE_TYPE_PLAIN(AdaptableSave, Saveable<std::vector<AdaptableSaveEntry>>,
                      "Tarnwick.Saving.Runtime.AdaptableSave", "Tarnwick.Saving.Runtime")

public:
    using Entry = AdaptableSaveEntry;
    using Entries = std::vector<Entry>;

    // Instance, public and non-public members.
    static constexpr int BINDING_FLAGS = 52;

    // Insertion-ordered key -> value.
    class RuntimeData : public ::Engine::OrderedMap<std::string, ::Engine::Boxed> {
    public:
        // One entry per key, in order.
        Entries ToSave() const;
        // Replaces the contents with the entries, in order; a repeated key throws DuplicateKeyException
        // and leaves the dictionary as it was.
        void FromSave(const Entries& entries);
    };

    void LoadDefault() override = 0;
    Entries Serialize() override = 0;
    void Deserialize(Entries entries) override = 0;

    // Whether value equals T's default (0, false, empty, nothing).
    template <class T>
    static bool IsValueDefault(const T& value) {
        if constexpr (std::is_same_v<T, ::Engine::Boxed>)
            return value.IsNull();
        else
            return value == T{};
    }

    RuntimeData& runtimeData() { return _runtimeData; }
    const RuntimeData& runtimeData() const { return _runtimeData; }

protected:
    RuntimeData _runtimeData;
};

}  // namespace Tarnwick::Saving::Runtime
