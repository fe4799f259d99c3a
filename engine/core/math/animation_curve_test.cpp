/*
 * Covers curve evaluation, presets and key editing, then gradient blending, clamping and the key
 * limit. Expected values follow by hand from the Hermite weights or from linear blends, and the
 * editing test runs one curve through a chain of changes in which each step depends on the one
 * before.
 */
#include "engine/core/math/animation_curve.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/base/exceptions.h"
#include "engine/core/math/gradient.h"

namespace Engine {
namespace {

TEST(AnimationCurve, HermiteBetweenKeysScalesTangentsBySpan) {
    const AnimationCurve flat{Keyframe(0, 0), Keyframe(1, 1)};
    EXPECT_FLOAT_EQ(flat.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(flat.Evaluate(0.25f), 0.15625f);  // 3s^2 - 2s^3
    // Span 2: tangents count per unit time (1.5 if they were not scaled by the span).
    const AnimationCurve sloped{Keyframe(1, 2, 0, 3), Keyframe(3, 0, -1, 0)};
    // At s = 0.5 the values 2 and 0 weigh half each and give 1; the tangents add 0.125 * 2 * 3 =
    // 0.75 and -0.125 * 2 * -1 = 0.25, making 2.
    EXPECT_FLOAT_EQ(sloped.Evaluate(2.0f), 2.0f);
    EXPECT_FLOAT_EQ(sloped.Evaluate(1.0f), 2.0f);
    EXPECT_FLOAT_EQ(sloped.Evaluate(3.0f), 0.0f);
}

TEST(AnimationCurve, ClampedOutsideAndEmpty) {
    const AnimationCurve c{Keyframe(1, 5), Keyframe(2, 7)};
    EXPECT_EQ(c.Evaluate(-10.0f), 5.0f);
    EXPECT_EQ(c.Evaluate(10.0f), 7.0f);
    EXPECT_EQ(AnimationCurve().Evaluate(1.0f), 0.0f);
    // A single key is both first and last, so its value holds at every time.
    EXPECT_EQ(AnimationCurve{Keyframe(3, 9)}.Evaluate(0.0f), 9.0f);
}

TEST(AnimationCurve, Presets) {
    struct Case {
        AnimationCurve curve;
        float t, expected;
    } cases[] = {
        {AnimationCurve::Linear(0, 0, 2, 4), 0.5f, 1.0f},
        {AnimationCurve::Linear(0, 0, 2, 4), 1.5f, 3.0f},
        {AnimationCurve::Linear(1, 1, 1, 3), 1.0f, 1.0f},  // zero span, no NaN
        {AnimationCurve::EaseInOut(0, 0, 1, 10), 0.5f, 5.0f},
        {AnimationCurve::EaseInOut(0, 0, 1, 10), 0.25f, 1.5625f},
        {AnimationCurve::Constant(0, 1, 4), 0.7f, 4.0f},
    };
    // The ease at 0.25 is 10 * 0.15625 = 1.5625. Streaming t helps to tell which row failed.
    for (const auto& c : cases) EXPECT_FLOAT_EQ(c.curve.Evaluate(c.t), c.expected) << c.t;
}

TEST(AnimationCurve, InfiniteTangentSteps) {
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve step{Keyframe(0, 1, 0, inf), Keyframe(1, 5, inf, 0)};
    // The left value holds right up to the next key; at that key's own time the end clamp returns
    // 5.
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurve, EditingKeepsKeysSorted) {
    AnimationCurve c;
    EXPECT_EQ(c.AddKey(1.0f, 10.0f), 0);
    EXPECT_EQ(c.AddKey(0.0f, 0.0f), 0);
    EXPECT_EQ(c.AddKey(0.5f, 5.0f), 1);
    EXPECT_EQ(c.AddKey(0.5f, 99.0f), -1);  // time taken
    EXPECT_EQ(c.length(), 3);
    EXPECT_EQ(c[1].value, 5.0f);
    // Times 0, 0.5, 1 become 0.5, 1, 2, so the former first key ends at index 2.
    EXPECT_EQ(c.MoveKey(0, Keyframe(2.0f, 20.0f)), 2);
    EXPECT_EQ(c.keys().back().value, 20.0f);
    // Moving onto another key's time keeps the old time.
    const int i = c.MoveKey(0, Keyframe(1.0f, 6.0f));
    EXPECT_EQ(c[i].time, 0.5f);
    // Only the taken time is refused; the new value is still stored.
    EXPECT_EQ(c[i].value, 6.0f);
    c.RemoveKey(0);
    EXPECT_EQ(c.keys().front().time, 1.0f);
    EXPECT_THROW(c.RemoveKey(5), IndexOutOfRangeException);
    EXPECT_THROW(c.MoveKey(-1, Keyframe()), IndexOutOfRangeException);
    const AnimationCurve unsorted{Keyframe(2, 0), Keyframe(0, 1)};
    EXPECT_EQ(unsorted.keys().front().time, 0.0f);
}

TEST(Gradient, DefaultIsOpaqueWhite) {
    const Gradient g;
    for (float t : {-1.0f, 0.0f, 0.3f, 1.0f, 2.0f}) EXPECT_TRUE(g.Evaluate(t).Equals(Color::white())) << t;
}

TEST(Gradient, BlendsLinearlyAndClampsAtTheEnds) {
    Gradient g;
    g.SetKeys({{Color::red(), 0.2f}, {Color::blue(), 0.8f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    // Halfway between the colour keys at 0.2 and 0.8, and also between the alpha keys at 0 and 1.
    const Color mid = g.Evaluate(0.5f);
    EXPECT_FLOAT_EQ(mid.r, 0.5f);
    EXPECT_FLOAT_EQ(mid.b, 0.5f);
    EXPECT_FLOAT_EQ(mid.a, 0.5f);
    // Before the first colour key the colour clamps to red, while alpha, with its own key times,
    // has already fallen to 0.9.
    const Color early = g.Evaluate(0.1f);
    EXPECT_FLOAT_EQ(early.r, 1.0f);
    EXPECT_FLOAT_EQ(early.b, 0.0f);
    EXPECT_FLOAT_EQ(early.a, 0.9f);
    EXPECT_TRUE(g.Evaluate(5.0f).Equals(Color(0, 0, 1, 0)));

    g.set_mode(GradientMode::Fixed);
    // Fixed mode does not blend: the result is that of the following keys, blue at 0.8 and alpha 0
    // at 1.
    EXPECT_TRUE(g.Evaluate(0.5f).Equals(Color(0, 0, 1, 0)));
}

TEST(Gradient, KeepsAtMostEightSortedKeys) {
    std::vector<GradientColorKey> keys;
    // Ten keys in descending order show that the cut comes before the sort; sorting first would
    // leave 0.0 at the front.
    for (int i = 9; i >= 0; --i) keys.push_back({Color(i / 10.0f, 0, 0), i / 10.0f});
    Gradient g;
    g.set_colorKeys(keys);
    ASSERT_EQ(g.colorKeys().size(), Gradient::MaxKeys);
    EXPECT_FLOAT_EQ(g.colorKeys().front().time, 0.2f);  // first eight given: 0.9 .. 0.2
    EXPECT_FLOAT_EQ(g.colorKeys().back().time, 0.9f);
}

}  // namespace
}  // namespace Engine
