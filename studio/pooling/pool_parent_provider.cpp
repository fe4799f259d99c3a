#include "studio/pooling/pool_parent_provider.h"

#include "engine/core/base/statics.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace Tarnwick::Pooling::Runtime {

::Engine::Ref<::Engine::Transform>& PoolParentProvider::_baseParent() {
    static auto* slot = [] {
        auto* s = new ::Engine::Ref<::Engine::Transform>();
        ::Engine::Statics::Register([s] { s->Reset(); });
        return s;
    }();
    return *slot;
}

::Engine::Ref<::Engine::Transform> PoolParentProvider::baseParent() {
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
    auto holder = ::Engine::GameObject::Create(poolItemName + HolderSuffix, root.Get());
    return holder->transform();
}

void PoolParentProvider::RegisterParent(const ::Engine::Ref<::Engine::Transform>& parent) {
    if (parent) parent->SetParent(baseParent());
}

}  // namespace Tarnwick::Pooling::Runtime
