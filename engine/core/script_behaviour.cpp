/*
 * Ties routines to their host's lifetime: disabling, destroying and destructing a behaviour each
 * stop what it started, through RoutineScheduler::StopAll. The start and stop calls forward to the
 * same scheduler.
 */
#include "engine/core/script_behaviour.h"

#include "engine/core/lifecycle.h"

namespace Engine {

ScriptBehaviour::~ScriptBehaviour() {
    if (_registered) Lifecycle::detail::Unregister(this);
    RoutineScheduler::StopAll(this);
}

void ScriptBehaviour::LifecycleDisable() {
    // OnDisable runs first, so routines it starts are stopped as well; the catch repeats the stop
    // before rethrowing.
    try {
        OnDisable();
    } catch (...) {
        RoutineScheduler::StopAll(this);
        throw;
    }
    RoutineScheduler::StopAll(this);
}

void ScriptBehaviour::LifecycleDestroy() {
    RoutineScheduler::StopAll(this);
    OnDestroy();
}

void ScriptBehaviour::LifecycleDestroyScheduled() {
    RoutineScheduler::StopAll(this);
}

RoutineHandle ScriptBehaviour::StartCoroutine(Routine routine) {
    return RoutineScheduler::Start(Ref<Behaviour>(this), std::move(routine));
}

void ScriptBehaviour::StopCoroutine(const RoutineHandle& handle) {
    RoutineScheduler::Stop(handle);
}

void ScriptBehaviour::StopAllCoroutines() {
    RoutineScheduler::StopAll(this);
}

}  // namespace Engine
