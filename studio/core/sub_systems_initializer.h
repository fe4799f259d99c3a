#pragma once
// Start-up of the project's sub-systems. Before the first scene loads, InitializeSubsystems calls
// Init on every sub-system listed in SubSystemsProjectSettings, in list order, and stops with an
// exception at the first null entry. After the first scene has loaded, SpawnInstance creates the
// persistent "subsystems_updater" relay (Updater, sub_systems_updater.h), which hands its start and
// per-frame update to the sub-systems that subscribed in SetupRefrences.
//
// Without a loaded settings asset, start-up logs a warning and starts nothing; the relay still
// exists, with an empty list.
#include "engine/core/base/delegate.h"
#include "engine/core/base/event.h"
#include "engine/core/type.h"

namespace Tarnwick::Common::Runtime {

struct SubSystemsInitializer {
    using UpdateCallback = ::Engine::Delegate<void()>;
    using StartCallback = ::Engine::Delegate<void()>;

    // The relay's events, as sub-systems see them; add and remove are atomic.
    class IUpdater {
        ENGINE_INTERFACE(IUpdater, "Tarnwick.Common.Runtime.SubSystemsInitializer+IUpdater",
                         "Tarnwick.Common.Runtime")

    public:
        virtual ~IUpdater() = default;
        virtual ::Engine::EventSink<>& onUpdate() = 0;
        virtual ::Engine::EventSink<>& onStart() = 0;
    };

    class Updater;

    static constexpr const char* UpdaterName = "subsystems_updater";

    // Before the first scene: Init of each listed sub-system; throws at a null entry.
    static void InitializeSubsystems();
    // After the first scene: the persistent relay object.
    static void SpawnInstance();
    // Adds both steps to the engine's start-up table.
    static void RegisterRunOnLoad();
};

}  // namespace Tarnwick::Common::Runtime
