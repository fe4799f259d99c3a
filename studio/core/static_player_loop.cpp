/*
 * Hooks callbacks into the engine's loop. Four event lists live in one tagged static, and an index
 * from 0 to 3 ties each public accessor to the inserted step that raises its list. Subscribing
 * works without touching the loop, but nothing is raised until Init has put the steps in.
 */
#include "studio/core/static_player_loop.h"

#include <array>

#include "engine/core/base/tagged_static.h"
#include "engine/core/run_on_load.h"

namespace Dovecrest::Core::Runtime {
namespace {

// Never defined: the type serves only as a key for the static.
struct ListsTag;
::Engine::Event<>& List(int which) {
    auto& lists = ::Engine::TaggedStatic<std::array<::Engine::Event<>, 4>, ListsTag>([](auto& l) {
        for (auto& e : l) e.Clear();
    });
    return lists[static_cast<std::size_t>(which)];
}

template <class Marker>
::Engine::PlayerLoopSystem Step(int which) {
    ::Engine::PlayerLoopSystem s;
    s.type = ::Engine::TypeOf<Marker>();
    // Captures just the index and looks the list up on each run, so callbacks added after
    // insertion are seen.
    s.updateDelegate = [which] {
        auto& list = List(which);
        if (!list.IsEmpty()) list.Raise();
    };
    return s;
}

void Wrap(::Engine::PlayerLoopSystem& system, ::Engine::PlayerLoopSystem before,
          ::Engine::PlayerLoopSystem after) {
    system.subSystemList.insert(system.subSystemList.begin(), std::move(before));
    system.subSystemList.push_back(std::move(after));
}

}  // namespace

::Engine::EventSink<>& StaticPlayerLoop::BeforeUpdate() {
    return List(0);
}
::Engine::EventSink<>& StaticPlayerLoop::AfterUpdate() {
    return List(1);
}
::Engine::EventSink<>& StaticPlayerLoop::BeforePhysicsUpdate() {
    return List(2);
}
::Engine::EventSink<>& StaticPlayerLoop::AfterPhysicsUpdate() {
    return List(3);
}

// Searches top-level entries only and wraps the first of each type; a missing type is skipped.
// Steps already present are not looked for, so a second pass over the same loop adds another pair.
void StaticPlayerLoop::InsertInto(::Engine::PlayerLoopSystem& loop) {
    using PL = ::Engine::PlayerLoop;
    bool update = false, physics = false;
    for (auto& top : loop.subSystemList) {
        if (!update && top.type == ::Engine::TypeOf<PL::Update>()) {
            Wrap(top, Step<RunBeforeUpdate>(0), Step<RunAfterUpdate>(1));
            update = true;
        } else if (!physics && top.type == ::Engine::TypeOf<PL::FixedStep>()) {
            Wrap(top, Step<RunBeforePhysicsUpdate>(2), Step<RunAfterPhysicsUpdate>(3));
            physics = true;
        }
        if (update && physics) break;
    }
}

// The edit is made on a local copy and takes effect when it is set back.
void StaticPlayerLoop::Init() {
    auto loop = ::Engine::PlayerLoop::GetCurrentPlayerLoop();
    InsertInto(loop);
    ::Engine::PlayerLoop::SetPlayerLoop(loop);
}

void StaticPlayerLoop::RegisterRunOnLoad() {
    ::Engine::RunOnLoad::Register(::Engine::RunOnLoadPhase::AfterCodeLoad, "StaticPlayerLoop.Init",
                                  &StaticPlayerLoop::Init);
}

}  // namespace Dovecrest::Core::Runtime
