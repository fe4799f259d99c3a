// Per-frame dispatch and routine resumes.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/base/statics.h"
#include "engine/core/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"
#include "engine/core/routine.h"
#include "engine/core/script_behaviour.h"
#include "engine/core/waits.h"

namespace {

class Spinner : public Engine::ScriptBehaviour {
    ENGINE_TYPE_PLAIN(Spinner, Engine::ScriptBehaviour, "Bench.Spinner", "Bench")
public:
    long ticks = 0;
    // Public here so that the plain loop can make the same virtual call.
    void Update() override { ++ticks; }
};

constexpr int kCount = 10000;

// One population for both loops, so that they visit the same objects in the same memory.
const std::vector<Spinner*>& Spinners() {
    static const std::vector<Spinner*> objects = [] {
        Engine::Statics::ResetAll();
        std::vector<Spinner*> list;
        for (int i = 0; i < kCount; ++i)
            list.push_back(Engine::GameObject::Create("spinner")->AddComponent<Spinner>().Get());
        Engine::Lifecycle::RunPendingStarts();
        return list;
    }();
    return objects;
}

void BM_LifecycleUpdateDispatch(benchmark::State& state) {
    Spinners();
    for (auto _ : state) Engine::Lifecycle::Update();
    state.SetItemsProcessed(state.iterations() * kCount);
}

void BM_PlainVirtualLoop(benchmark::State& state) {
    // The limit: a plain loop of the same virtual calls over the same objects.
    const auto& objects = Spinners();
    for (auto _ : state)
        for (Spinner* o : objects) o->Update();
    state.SetItemsProcessed(state.iterations() * kCount);
}

Engine::Routine WaitForever(long* resumes) {
    for (;;) {
        co_await Engine::NextFrame{};
        ++*resumes;
    }
}

// Registered last: it resets the world the dispatch benchmarks share.
void BM_RoutineResume(benchmark::State& state) {
    Engine::Statics::ResetAll();
    long resumes = 0;
    std::vector<Engine::RoutineHandle> handles;
    for (int i = 0; i < kCount; ++i)
        handles.push_back(Engine::RoutineScheduler::StartDetached(WaitForever(&resumes)));
    for (auto _ : state) Engine::Step(1.0 / 60.0);
    state.SetItemsProcessed(resumes);
    Engine::Statics::ResetAll();
}

}  // namespace

BENCHMARK(BM_LifecycleUpdateDispatch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainVirtualLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RoutineResume)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
