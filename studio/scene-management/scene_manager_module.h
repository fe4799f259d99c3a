#pragma once
// A scene-manager module: driven by the scene manager's start-up through Init,
// BeforeStartScenesLoad (the paths of the scenes loaded when the start-up began),
// AfterAllStartScenesLoaded, and Destruct at the end of the run.
#include <string>
#include <vector>

#include "engine/core/config_asset.h"
#include "engine/core/routine.h"
#include "engine/core/type.h"

namespace Tarnwick::SceneManagement::Runtime {

class ISceneManagerModule {
    ENGINE_INTERFACE(ISceneManagerModule, "Tarnwick.SceneManagement.Runtime.ISceneManagerModule",
                     "Tarnwick.SceneManagement.Runtime")

public:
    virtual ~ISceneManagerModule() = default;
    virtual void Init() = 0;
    virtual void BeforeStartScenesLoad(const std::vector<std::string>& initiallyLoadedScenesPaths) = 0;
    virtual void AfterAllStartScenesLoaded() = 0;
    virtual void Destruct() = 0;
};

class SceneManagerModuleBase : public ::Engine::ConfigAsset, public ISceneManagerModule {
    ENGINE_TYPE(SceneManagerModuleBase, ::Engine::ConfigAsset,
                "Tarnwick.SceneManagement.Runtime.SceneManagerModuleBase", "Tarnwick.SceneManagement.Runtime")

public:
    void Init() override = 0;
    void BeforeStartScenesLoad(const std::vector<std::string>& initiallyLoadedScenesPaths) override = 0;
    void AfterAllStartScenesLoaded() override = 0;
    void Destruct() override = 0;

protected:
    // Starts a routine on the scene manager's persistent engine object (a stopped handle when
    // there is none).
    static ::Engine::RoutineHandle StartCoroutine(::Engine::Routine routine);
};

}  // namespace Tarnwick::SceneManagement::Runtime
