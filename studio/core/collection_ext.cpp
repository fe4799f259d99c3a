#include "studio/core/collection_ext.h"

#include "engine/core/base/statics.h"

namespace Tarnwick::Core::Runtime {

Engine::SystemRandom& CollectionExt::SharedRandom() {
    static Engine::SystemRandom* random = [] {
        auto* r = new Engine::SystemRandom();
        Engine::Statics::Register([r] { *r = Engine::SystemRandom(); });
        return r;
    }();
    return *random;
}

}  // namespace Tarnwick::Core::Runtime
