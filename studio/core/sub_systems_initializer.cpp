/*
 * Runs the two start-up steps and enters them in the engine's run-on-load table, one on each side
 * of the first scene load. The steps hand nothing to each other: the relay reads the settings
 * again for itself, so it does not depend on the first step having finished.
 */
#include "studio/core/sub_systems_initializer.h"

#include <string>

#include "engine/core/base/exceptions.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/run_on_load.h"
#include "engine/core/text/format.h"
#include "studio/core/sub_systems_messages.h"
#include "studio/core/sub_systems_project_settings.h"
#include "studio/core/sub_systems_updater.h"

namespace Tarnwick::Common::Runtime {

void SubSystemsInitializer::InitializeSubsystems() {
    auto settings = SubSystemsProjectSettings::Get();
    if (!settings) {
        ::Engine::Debug::LogWarning(SubSystemsText::NoSettings);
        return;
    }
    // A copy: an Init may touch the settings.
    const auto list = settings->SubSystems();
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Checked entry by entry, not up front: for A, null, B the Init of A has already run when
        // index 1 throws, and B gets none.
        if (!list[i])
            throw ::Engine::Exception(::Engine::Format(SubSystemsText::NullEntry, static_cast<int>(i)));
        list[i]->Init();
    }
}

void SubSystemsInitializer::SpawnInstance() {
    auto go = ::Engine::GameObject::Create(UpdaterName);
    auto updater = go->AddComponent<Updater>();
    updater->Init();
}

void SubSystemsInitializer::RegisterRunOnLoad() {
    ::Engine::RunOnLoad::Register(::Engine::RunOnLoadPhase::BeforeFirstSceneLoad, "InitializeSubsystems",
                                  &SubSystemsInitializer::InitializeSubsystems);
    ::Engine::RunOnLoad::Register(::Engine::RunOnLoadPhase::AfterFirstSceneLoad, "SpawnInstance",
                                  &SubSystemsInitializer::SpawnInstance);
}

}  // namespace Tarnwick::Common::Runtime
