/*
 * Builds the hash table behind member lookup and answers from it. Both lookups end in the hash
 * overload, which rebuilds the table first when it is dirty, so code that changes the member list
 * only has to set the flag.
 */
#include "studio/mvvm/members_access_cache.h"

#include "engine/core/application.h"
#include "engine/core/debug.h"
#include "engine/core/text/format.h"
#include "studio/core/guid_field.h"
#include "studio/mvvm/data_model.h"
#include "studio/mvvm/mvvm_messages.h"

namespace Tarnwick::MVVM::Runtime {

void MembersAccessCache::Cache() {
    _membersGUIDHashes.clear();
    _hashCollisions.clear();
    for (const auto& member : _model->Members()) {
        if (!member) continue;
        const std::int32_t hash = member->GUIDHash();
        auto [it, added] = _membersGUIDHashes.emplace(hash, member);
        // With three members on one hash, the second and the third each get past this line and
        // insert the first again, which the set keeps once.
        if (added) continue;
        _hashCollisions.insert(member.Get());
        if (it->second) _hashCollisions.insert(it->second.Get());
        if (::Engine::Application::isPlaying())
            ::Engine::Debug::LogError(
                ::Engine::Format(Messages::HashCollision, hash, member->GUID(), _model->ToString()), _model);
    }
    IsDirty = false;
}

bool MembersAccessCache::TryGetMember(std::string_view guid, ::Engine::Ref<DataModelMember>& member) {
    return TryGetMember(::Tarnwick::Core::Runtime::GUIDField::StringToHash(guid), member);
}

bool MembersAccessCache::TryGetMember(std::int32_t guidHash, ::Engine::Ref<DataModelMember>& member) {
    if (IsDirty) Cache();
    auto it = _membersGUIDHashes.find(guidHash);
    // An entry can outlive its member; the handle then tests false and the lookup reports a miss.
    if (it == _membersGUIDHashes.end() || !it->second) {
        member = {};
        return false;
    }
    member = it->second;
    return true;
}

}  // namespace Tarnwick::MVVM::Runtime
