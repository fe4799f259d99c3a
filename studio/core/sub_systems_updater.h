#pragma once
// The persistent relay: raises onStart at its start step and onUpdate every frame, and calls
// Destory on every sub-system when it is destroyed. A null or destroyed entry of its list, which
// start-up has already reported, is skipped.
#include <vector>

#include "engine/core/base/event.h"
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "studio/core/sub_system.h"
#include "studio/core/sub_systems_initializer.h"

namespace Tarnwick::Common::Runtime {

class SubSystemsInitializer::Updater final : public ::Engine::ScriptBehaviour,
                                             public SubSystemsInitializer::IUpdater {
    ENGINE_TYPE(Updater, ::Engine::ScriptBehaviour, "Tarnwick.Common.Runtime.SubSystemsInitializer+Updater",
                "Tarnwick.Common.Runtime")

public:
    // Copies the settings' list, survives scene loads, then SetupRefrences on each in order.
    void Init();

    ::Engine::EventSink<>& onUpdate() override { return _onUpdate; }
    ::Engine::EventSink<>& onStart() override { return _onStart; }
    const std::vector<::Engine::Ref<SubSystem>>& SubSystems() const { return _subSystems; }

    void Start() override;
    void OnDestroy() override;

private:
    void Update() override;

    std::vector<::Engine::Ref<SubSystem>> _subSystems;
    ::Engine::Event<> _onUpdate;
    ::Engine::Event<> _onStart;
};

}  // namespace Tarnwick::Common::Runtime
