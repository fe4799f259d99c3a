/*
 * Keeps the generator in a tagged static whose local tag type gives it its own slot.
 */
#include "studio/core/collection_ext.h"

#include "engine/core/base/tagged_static.h"

namespace Tarnwick::Core::Runtime {

Engine::SystemRandom& CollectionExt::SharedRandom() {
    struct RandomTag;
    return ::Engine::TaggedStatic<Engine::SystemRandom, RandomTag>();
}

}  // namespace Tarnwick::Core::Runtime
