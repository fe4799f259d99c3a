/*
 * Keeps one lazily made root node in a static slot and hangs the holders of pools under it; every
 * access goes through baseParent, which fills the slot when needed.
 */
#include "studio/pooling/pool_parent_provider.h"

#include "engine/core/base/tagged_static.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace Tarnwick::Pooling::Runtime {

::Engine::Ref<::Engine::Transform>& PoolParentProvider::_baseParent() {
    struct SlotTag;
    return ::Engine::TaggedStatic<::Engine::Ref<::Engine::Transform>, SlotTag>();
}

::Engine::Ref<::Engine::Transform> PoolParentProvider::baseParent() {
    // Taken by reference, so the assignment below updates the shared slot and later calls find the
    // same root.
    auto& root = _baseParent();
    if (!root) {
        auto go = ::Engine::GameObject::Create(RootName);
        ::Engine::Object::DontDestroyOnLoad(go);
        root = go->transform();
    }
    return root;
}

::Engine::Ref<::Engine::Transform> PoolParentProvider::GetParent(const std::string& poolItemName) {
    auto root = baseParent();
    // A source named "Sparks" gets the holder "Sparks_pool".
    auto holder = ::Engine::GameObject::Create(poolItemName + HolderSuffix, root.Get());
    return holder->transform();
}

void PoolParentProvider::RegisterParent(const ::Engine::Ref<::Engine::Transform>& parent) {
    if (parent) parent->SetParent(baseParent());
}

}  // namespace Tarnwick::Pooling::Runtime
