#pragma once
// The asset that defines a preloading chain, and the purpose-text side some constructors offer.
#include <string>

#include "engine/core/config_asset.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/type.h"

namespace Tarnwick::SceneManagement::Runtime {

class PreloadingModulesManager;

class IPreloadingPurposeSetter {
    ENGINE_INTERFACE(IPreloadingPurposeSetter, "Tarnwick.SceneManagement.Runtime.IPreloadingPurposeSetter",
                     "Tarnwick.SceneManagement.Runtime")

public:
    virtual ~IPreloadingPurposeSetter() = default;
    virtual std::string GetDefaultPurpose() = 0;
    virtual void SetPurpose(const std::string& purpose) = 0;
};

class PreloadingModulesConstructor : public ::Engine::ConfigAsset {
    ENGINE_TYPE_PLAIN(PreloadingModulesConstructor, ::Engine::ConfigAsset,
                      "Tarnwick.SceneManagement.Runtime.PreloadingModulesConstructor",
                      "Tarnwick.SceneManagement.Runtime")

public:
    // The routine that runs the chain on the manager.
    virtual ::Engine::Routine LoadingBehavior(::Engine::Ref<PreloadingModulesManager> manager) = 0;
};

}  // namespace Tarnwick::SceneManagement::Runtime
