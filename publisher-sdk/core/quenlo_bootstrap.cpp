/*
 * Ties the SDK's start to a scene component's Start callback.
 */
#include "publisher-sdk/core/quenlo_bootstrap.h"

#include "publisher-sdk/core/quenlo.h"

namespace QuenloSDK::Module::Core {

void QuenloBootstrap::Start() {
    Quenlo::Initialize();
}

}  // namespace QuenloSDK::Module::Core
