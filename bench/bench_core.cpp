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

void BM_LifecycleUpdateDispatch(benchmark::State& state) {
    Engine::Statics::ResetAll();
    for (int i = 0; i < kCount; ++i) Engine::GameObject::Create("spinner")->AddComponent<Spinner>();
    Engine::Lifecycle::RunPendingStarts();
    for (auto _ : state) Engine::Lifecycle::Update();
    state.SetItemsProcessed(state.iterations() * kCount);
    Engine::Statics::ResetAll();
}

void BM_PlainVirtualLoop(benchmark::State& state) {
    Engine::Statics::ResetAll();
    // The limit: a plain loop of the same virtual calls over the same objects.
    std::vector<Spinner*> objects;
    for (int i = 0; i < kCount; ++i)
        objects.push_back(Engine::GameObject::Create("spinner")->AddComponent<Spinner>().Get());
    for (auto _ : state)
        for (Spinner* o : objects) o->Update();
    state.SetItemsProcessed(state.iterations() * kCount);
    Engine::Statics::ResetAll();
}

Engine::Routine WaitForever(long* resumes) {
    for (;;) {
        co_await Engine::NextFrame{};
        ++*resumes;
    }
}

void BM_RoutineResume(benchmark::State& state) {
    Engine::Statics::ResetAll();
    long resumes = 0;
    std::vector<Engine::RoutineHandle> handles;
    for (int i = 0; i < kCount; ++i) handles.push_back(Engine::RoutineScheduler::StartDetached(WaitForever(&resumes)));
    for (auto _ : state) Engine::Step(1.0 / 60.0);
    state.SetItemsProcessed(resumes);
    Engine::Statics::ResetAll();
}

}  // namespace

BENCHMARK(BM_LifecycleUpdateDispatch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainVirtualLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RoutineResume)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
