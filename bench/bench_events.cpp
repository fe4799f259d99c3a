// Event raise cost against libsigc++ 3 with the same handlers.
#include <benchmark/benchmark.h>
#include <sigc++/sigc++.h>

#include "engine/core/base/event.h"

namespace {

struct Counter {
    long total = 0;
    void On(int v) { total += v; }
};

void BM_EventRaise(benchmark::State& state) {
    Engine::Event<int> e;
    // The vector gets its full size before the handlers take addresses into it and is not resized
    // afterwards, so those pointers stay valid.
    std::vector<Counter> counters(static_cast<std::size_t>(state.range(0)));
    for (auto& c : counters) e.Add(&c, &Counter::On);
    for (auto _ : state) {
        e.Raise(1);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(counters.front().total);
}

void BM_SigcEmit(benchmark::State& state) {
    sigc::signal<void(int)> s;
    std::vector<Counter> counters(static_cast<std::size_t>(state.range(0)));
    // Counter does not derive from sigc::trackable, so the connections do not follow its lifetime.
    // Nothing is emitted after the loop, when counters is destroyed ahead of the signal.
    for (auto& c : counters) s.connect(sigc::mem_fun(c, &Counter::On));
    for (auto _ : state) {
        s.emit(1);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(counters.front().total);
}

}  // namespace

BENCHMARK(BM_EventRaise)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BM_SigcEmit)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK_MAIN();
