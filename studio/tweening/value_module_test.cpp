/*
 * Tests how modules behave inside a running tween: when start values are read, how easing shapes
 * the written values, when a module returns to its pool, and how relative modules act over several
 * loops.
 */
#include <gtest/gtest.h>

#include "studio/tweening/easing.h"
#include "studio/tweening/tween_handle.h"
#include "studio/tweening/tweening_test_support.h"
#include "studio/tweening/value_module.h"

namespace Tarnwick::Tweening::Runtime {
namespace {

using Testing::EnginesTest;
using Modules = EnginesTest;

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

TEST_F(Modules, ValueModuleWritesEasedValuesAndGoesBackToItsPool) {
    float value = 2.0f;
    auto module = ValueModule<float>::Get([&] { return value; }, [&](float v) { value = v; }, &Lerp, 6.0f);
    value = 4.0f;  // start values are captured when the module is added
    TweenHandle h = Tween::Create(1.0f);
    h.SetEase(&Easing::Quadratic::In).AddModule(module);
    h.Push();
    Tick(0.5f);
    // Quadratic easing turns progress 0.5 into 0.25, so the value is 4 + (6 - 4) * 0.25 = 4.5. A
    // start captured already in Get would have given 2 + 4 * 0.25 = 3.
    EXPECT_FLOAT_EQ(value, 4.5f);
    h.ResetValuesIfAlive();
    EXPECT_FLOAT_EQ(value, 4.0f);
    // The setter fails the test if it is ever called, which proves that the refused module is
    // never updated.
    h.AddModule(ValueModule<float>::Get([] { return 0.0f; }, [](float) { FAIL(); }, &Lerp, 1.0f));
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{"TWEENING: Cannot AddModule module if Tween already pushed."}));

    auto& pool = ValueModule<float>::_pool();
    // Counted after the refused module was made, so the later + 1 stands for the tween's own
    // module alone. Resetting the values did not rewind time, so the next 0.5 finishes the tween.
    const int inactive = pool.CountInactive();
    Tick(0.5f);
    EXPECT_FLOAT_EQ(value, 6.0f);
    EXPECT_EQ(pool.CountInactive(), inactive + 1) << "disposed with its tween";
    EXPECT_EQ(ValueModule<float>::GetInstance(), module) << "reused, with default settings";
}

// A relative module re-activates at each Repeat loop end, so it accumulates; PingPong never re-activates.
class Offset final : public TweenModule<Offset> {
    ENGINE_RECORD_POLY(Offset, void, "Tarnwick.Tweening.Tests.Offset", "Tarnwick.Tweening.Tests")

public:
    float* target = nullptr;
    float from = 0.0f;
    bool RelativeValues() const override { return true; }
    void Activate() override { from = *target; }
    void OnUpdate(float p) override { *target = from + p; }
    void CopyValuesTo(Offset& to) const override { to.target = target; }
};
void Offset::Describe(::Engine::TypeBuilder<Offset>&) {}

TEST_F(Modules, RelativeModulesAccumulateOnRepeatOnly) {
    for (LoopType type : {LoopType::Repeat, LoopType::PingPong}) {
        float value = 0.0f;
        auto m = Offset::GetInstance();
        m->target = &value;
        TweenHandle h = Tween::Create(1.0f);
        h.SetLoopType(type).SetMaxLoopCount(3).AddModule(m);
        h.Push();
        for (int i = 0; i < 3; ++i) Tick(1.0f);
        // Repeat climbs 0 to 1, 1 to 2, 2 to 3, which needs each loop's end value written before
        // Activate reads the target again. PingPong keeps from at 0 and goes to 1, back to 0 and
        // to 1.
        EXPECT_FLOAT_EQ(value, type == LoopType::Repeat ? 3.0f : 1.0f) << static_cast<int>(type);
    }
}

}  // namespace
}  // namespace Tarnwick::Tweening::Runtime
