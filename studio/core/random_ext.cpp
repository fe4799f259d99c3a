#include "studio/core/random_ext.h"

namespace Tarnwick::Core::Runtime {

float RandomExt::NextFloat(Engine::SystemRandom& random, float min, float max) {
    const double r = random.NextDouble();
    return static_cast<float>(static_cast<double>(min) +
                              r * (static_cast<double>(max) - static_cast<double>(min)));
}

bool RandomExt::NextBool(Engine::SystemRandom& random) {
    return random.Next() > 1073741823;
}

}  // namespace Tarnwick::Core::Runtime
