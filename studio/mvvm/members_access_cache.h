#pragma once
// MembersAccessCache: a model's members by the 32-bit hash of their GUID text. Built at the first
// lookup and rebuilt while dirty. Empty entries are skipped; on a shared hash the earlier member keeps
// it, both are listed as colliding, and the error is logged while the game runs.
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/ref.h"
#include "studio/mvvm/data_model_member.h"

namespace Tarnwick::MVVM::Runtime {

class DataModel;

class MembersAccessCache {
public:
    explicit MembersAccessCache(DataModel* model) : _model(model) {}

    void Cache();
    bool TryGetMember(std::string_view guid, ::Engine::Ref<DataModelMember>& member);
    bool TryGetMember(std::int32_t guidHash, ::Engine::Ref<DataModelMember>& member);

    bool HasHashCollision(const DataModelMember* member) const { return _hashCollisions.count(member) != 0; }
    int HashCollisionsCount() const { return static_cast<int>(_hashCollisions.size()); }

    bool IsValid = true;
    // Set by whoever changes the member list; cleared by a rebuild.
    bool IsDirty = true;

private:
    std::unordered_map<std::int32_t, ::Engine::Ref<DataModelMember>> _membersGUIDHashes;
    DataModel* _model;
    std::unordered_set<const DataModelMember*> _hashCollisions;
};

}  // namespace Tarnwick::MVVM::Runtime
