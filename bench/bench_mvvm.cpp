// Data models: the notifying set with listeners, and capture/restore of a large model.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/config_asset.h"
#include "studio/mvvm/data_model.h"
#include "studio/mvvm/mvvm_types.h"
#include "studio/mvvm/property_members.h"

namespace {

using namespace Tarnwick::MVVM::Runtime;

void BM_PropertySet(benchmark::State& state) {
    MVVMTypes::Register();
    auto p = Engine::ConfigAsset::CreateInstance<Members::IntProperty>();
    std::int64_t sink = 0;
    for (int i = 0; i < state.range(0); ++i) {
        // Each count of the argument adds two handlers, one per event, so Arg(10) means 20
        // handlers and Arg(0) measures a set with no listeners. Both capture the local sink by
        // reference, so the property must not be set after this function returns.
        p->VoidValueChanged().Add([&sink] { ++sink; });
        p->ValueChanged().Add([&sink](const int&, const int& n) { sink += n; });
    }
    int v = 0;
    for (auto _ : state) {
        // Incrementing first makes every value differ from the one set before it.
        p->set_Value(++v);
        benchmark::DoNotOptimize(sink);
    }
}
BENCHMARK(BM_PropertySet)->Arg(0)->Arg(1)->Arg(10);

Engine::Ref<DataModel> BigModel() {
    MVVMTypes::Register();
    auto model = Engine::ConfigAsset::CreateInstance<DataModel>();
    for (int i = 0; i < 1000; ++i) {
        auto p = Engine::ConfigAsset::CreateInstance<Members::IntProperty>();
        p->set_SaveStateFlag(true);
        p->SetValueWithoutNotify(i);
        model->AddMember(p);
    }
    return model;
}

void BM_GetState1000(benchmark::State& state) {
    auto model = BigModel();
    for (auto _ : state) benchmark::DoNotOptimize(model->GetState());
}
BENCHMARK(BM_GetState1000);

void BM_SetState1000(benchmark::State& state) {
    auto model = BigModel();
    auto a = model->GetState();
    auto b = a;
    // b is a copy of a with each number raised by one: the member that holds 7 in a gets 8 from b.
    for (auto& r : b) r.data = Engine::Boxed::From(r.data.Get<int>() + 1);
    // The model already holds the values of a, so b is applied first. Alternating the two then
    // gives all 1000 members a different value on every pass.
    bool flip = false;
    for (auto _ : state) {
        model->SetState(flip ? a : b);
        flip = !flip;
    }
}
BENCHMARK(BM_SetState1000);

}  // namespace

BENCHMARK_MAIN();
