#pragma once
// PoolParentProvider: the persistent "pools_v2" root and the holder nodes of component pools under
// it. The root is made on first use, kept across scene loads, and made again if it was destroyed.
#include <string>

#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace Tarnwick::Pooling::Runtime {

struct PoolParentProvider {
    static constexpr const char* RootName = "pools_v2";
    static constexpr const char* HolderSuffix = "_pool";

    // The root node.
    static ::Engine::Ref<::Engine::Transform> baseParent();
    // A new empty holder named poolItemName + "_pool" under the root (a new one on every call).
    static ::Engine::Ref<::Engine::Transform> GetParent(const std::string& poolItemName);
    // Moves parent under the root.
    static void RegisterParent(const ::Engine::Ref<::Engine::Transform>& parent);

private:
    static ::Engine::Ref<::Engine::Transform>& _baseParent();
};

}  // namespace Tarnwick::Pooling::Runtime
