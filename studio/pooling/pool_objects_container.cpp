/*
 * Builds a designer's group of pool assets from one serialized list.
 */
#include "studio/pooling/pool_objects_container.h"

#include "engine/core/base/exceptions.h"
#include "engine/core/text/format.h"
#include "studio/pooling/pooling_messages.h"

namespace Tarnwick::Pooling::Runtime {

void PoolObjectsContainer::Describe(::Engine::TypeBuilder<PoolObjectsContainer>& t) {
    t.Field("_poolObjects", &PoolObjectsContainer::_poolObjects).SerializeField();
}

void PoolObjectsContainer::Init() {
    const List list = _poolObjects;  // an Init may touch the asset
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The check runs inside the loop, so with an empty entry at index 2 the assets at 0 and 1
        // are already built when it throws.
        if (!list[i])
            throw ::Engine::Exception(
                ::Engine::Format(PoolingText::PoolObjectNull, static_cast<int>(i), name()));
        list[i]->Init();
    }
}

}  // namespace Tarnwick::Pooling::Runtime
