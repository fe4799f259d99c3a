#pragma once
// MemberSave: one member's saved state, {guid, data}; a model's saved state is an array of these in
// member order. SerializedData: the insertion-ordered work map (GUID -> state) behind GetState and
// SetState; FromSave fails on a repeated GUID with the duplicate-key failure before anything changes.
#include <string>
#include <vector>

#include "engine/core/boxed.h"
#include "engine/core/text/ordered_map.h"
#include "engine/core/type.h"

namespace Tarnwick::MVVM::Runtime {

struct MemberSave {
    ENGINE_RECORD(MemberSave, void, "Tarnwick.MVVM.Runtime.DataModel+MemberSave", "Tarnwick.MVVM.Runtime")

    std::string guid;
    ::Engine::Boxed data;
};

class SerializedData {
public:
    void FromSave(const std::vector<MemberSave>& records);
    std::vector<MemberSave> ToSave() const;

    ::Engine::OrderedMap<std::string, ::Engine::Boxed>& Map() { return _map; }
    const ::Engine::OrderedMap<std::string, ::Engine::Boxed>& Map() const { return _map; }

private:
    ::Engine::OrderedMap<std::string, ::Engine::Boxed> _map;
};

}  // namespace Tarnwick::MVVM::Runtime
