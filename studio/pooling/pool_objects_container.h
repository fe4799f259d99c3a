#pragma once
// PoolObjectsContainer: a designer's group of pool assets; Init builds each, in array order, and
// throws at the first empty entry (the entries after it stay unbuilt).
#include <vector>

#include "engine/core/config_asset.h"
#include "studio/pooling/pool_object.h"

namespace Tarnwick::Pooling::Runtime {

class PoolObjectsContainer final : public ::Engine::ConfigAsset {
    ENGINE_TYPE(PoolObjectsContainer, ::Engine::ConfigAsset, "Tarnwick.Pooling.Runtime.PoolObjectsContainer",
                "Tarnwick.Pooling.Runtime")

public:
    using List = std::vector<::Engine::Ref<PoolObject<>>>;

    void Init();
    const List& PoolObjects() const { return _poolObjects; }
    void set_PoolObjects(List list) { _poolObjects = std::move(list); }

private:
    List _poolObjects;
};

}  // namespace Tarnwick::Pooling::Runtime
