// 10,000 running float tweens with easing, one engine pass per frame, against tweeny stepped by the
// same deltas. Also counts heap allocations per frame once the tweens run (expected: none).
#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/base/main_thread.h"
#include "engine/core/base/statics.h"
#include "studio/tweening/easing.h"
#include "studio/tweening/engine_base.h"
#include "studio/tweening/tween_engines.h"
#include "studio/tweening/tween_handle.h"
#include "studio/tweening/value_module.h"

namespace {
// Counts allocations of the whole process, libraries included, so the benchmarks use the
// difference between two readings. The default array form of new forwards to the function below
// and is counted too.
std::atomic<long> g_allocations{0};
}

// Counting replacements of the global allocation functions (malloc and free underneath).
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    // Relaxed order is enough because the total is a plain count that guards no other data.
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // operator new must not return null, while malloc(0) may, so a request for 0 bytes asks for 1.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Memory comes from malloc, so both forms of delete have to hand it to free.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using namespace Tarnwick::Tweening::Runtime;

constexpr int kTweens = 10000;
constexpr float kDelta = 0.016f;

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

void BM_StudioTweens(benchmark::State& state) {
    Engine::MainThreadId::MarkMainThread();
    Engine::Statics::ResetAll();
    TweenEngines::InitRuntimeEngines();
    // The cast is to a reference, so an engine of another type throws std::bad_cast here.
    auto& engine = dynamic_cast<EngineBase&>(TweenEngines::GetEngine(UpdateType::PerFrame));
    engine.Init(kTweens);
    std::vector<float> values(kTweens, 0.0f);
    for (int i = 0; i < kTweens; ++i) {
        // The lambdas keep this pointer. values has its final size already and must not grow while
        // the tweens run.
        float* v = &values[static_cast<std::size_t>(i)];
        // The long duration keeps the tweens from finishing during the measurement: 100000 / 0.016
        // is 6,250,000 frames.
        TweenHandle h = Tween::Create(100000.0f);
        h.SetEase(&Easing::Quadratic::InOut)
            .AddModule(ValueModule<float>::Get([v] { return *v; }, [v](float x) { *v = x; }, &Lerp, 1.0f));
        h.Push();
    }
    // One pass runs before the first reading of the counter, so work done only on the first update
    // is not charged to the frames.
    engine.UpdateTweens(kDelta, kDelta);
    long frames = 0;
    const long before = g_allocations.load();
    for (auto _ : state) {
        engine.UpdateTweens(kDelta, kDelta);
        ++frames;
        benchmark::ClobberMemory();
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames);
    // Inverting the rate gives time per tween: a frame of 20 µs over 10,000 tweens is 2 ns each.
    state.counters["ns_per_tween"] =
        benchmark::Counter(static_cast<double>(kTweens),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    benchmark::DoNotOptimize(values.data());
    Engine::Statics::ResetAll();
}
BENCHMARK(BM_StudioTweens)->Unit(benchmark::kMicrosecond);

void BM_TweenyTweens(benchmark::State& state) {
    std::vector<tweeny::tween<float>> tweens;
    tweens.reserve(kTweens);
    // tweeny counts in milliseconds, so this duration equals the 100,000 s used above.
    for (int i = 0; i < kTweens; ++i)
        tweens.push_back(tweeny::from(0.0f).to(1.0f).during(100000000).via(tweeny::easing::quadraticInOut));
    std::vector<float> values(kTweens, 0.0f);
    // The integer type matters, since step with a float advances by a fraction of the whole tween
    // instead of by time. The cast gives 16.
    const auto dtMs = static_cast<std::uint32_t>(kDelta * 1000.0f);
    long frames = 0;
    const long before = g_allocations.load();
    for (auto _ : state) {
        for (std::size_t i = 0; i < tweens.size(); ++i) values[i] = tweens[i].step(dtMs);
        ++frames;
        benchmark::ClobberMemory();
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames);
    state.counters["ns_per_tween"] =
        benchmark::Counter(static_cast<double>(kTweens),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_TweenyTweens)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
