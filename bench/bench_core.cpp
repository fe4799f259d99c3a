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

// The limit: a plain loop of virtual calls over the same objects.
struct Tickable {
    virtual ~Tickable() = default;
    virtual void Tick() = 0;
};

class Spinner : public Engine::ScriptBehaviour, public Tickable {
    ENGINE_TYPE_PLAIN(Spinner, Engine::ScriptBehaviour, "Bench.Spinner", "Bench")
public:
    long ticks = 0;
    void Tick() override { ++ticks; }

private:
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
    std::vector<Tickable*> objects;
    for (int i = 0; i < kCount; ++i)
        objects.push_back(Engine::GameObject::Create("spinner")->AddComponent<Spinner>().Get());
    for (auto _ : state)
        for (Tickable* o : objects) o->Tick();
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
