/*
 * Turns the engine's callbacks into sub-system calls: start and update go out as events to
 * subscribers, while setup and teardown visit each live list entry directly. The list is the
 * relay's own copy, so later changes to the settings do not alter who gets torn down.
 */
#include "studio/core/sub_systems_updater.h"

#include "engine/core/object.h"
#include "studio/core/sub_systems_project_settings.h"

namespace Tarnwick::Common::Runtime {

void SubSystemsInitializer::Updater::Describe(::Engine::TypeBuilder<Updater>& t) {
    t.Implements<SubSystemsInitializer::IUpdater>();
}

void SubSystemsInitializer::Updater::Init() {
    _subSystems.clear();
    if (auto settings = SubSystemsProjectSettings::Get()) _subSystems = settings->SubSystems();
    ::Engine::Object::DontDestroyOnLoad(this);
    // Walks a second copy, so a call that changes _subSystems cannot invalidate the loop.
    const auto list = _subSystems;
    for (const auto& s : list)
        if (s) s->SetupRefrences(*this);
}

void SubSystemsInitializer::Updater::Start() {
    _onStart.Raise();
}

void SubSystemsInitializer::Updater::Update() {
    _onUpdate.Raise();
}

void SubSystemsInitializer::Updater::OnDestroy() {
    const auto list = _subSystems;
    for (const auto& s : list)
        if (s) s->Destory();
}

}  // namespace Tarnwick::Common::Runtime
