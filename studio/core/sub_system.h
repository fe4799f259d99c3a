#pragma once
// SubSystem: a long-lived service configured as an asset. Init runs once before the first scene,
// SetupRefrences once the relay exists (subscribe to its start and update there), Destory when the
// relay is destroyed at the end of the run.
#include "engine/core/config_asset.h"
#include "studio/core/sub_systems_initializer.h"

namespace Tarnwick::Common::Runtime {

class SubSystem : public ::Engine::ConfigAsset {
    ENGINE_TYPE_PLAIN(SubSystem, ::Engine::ConfigAsset, "Tarnwick.Common.Runtime.SubSystem",
                      "Tarnwick.Common.Runtime")

public:
    virtual void Init() = 0;
    virtual void SetupRefrences(SubSystemsInitializer::IUpdater& updater) { (void)updater; }
    virtual void Destory() = 0;
    virtual bool AllowMultiple() const { return false; }
};

}  // namespace Tarnwick::Common::Runtime
