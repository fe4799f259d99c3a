/*
 * Checks the curve and gradient descriptors from outside, through boxes and reflected fields. The
 * tests cover names and lookup, equality by content, and field writes that must pass through the
 * setters.
 */
#include "engine/core/curve_types.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/boxed.h"
#include "engine/core/member_info.h"
#include "engine/core/type.h"

namespace Engine {
namespace {

TEST(CurveTypes, NamedInTheEngineModuleAndFindable) {
    struct Case {
        const Type* type;
        const char* name;
    } cases[] = {
        {TypeOf<Space>(), "Engine.Space"},
        {TypeOf<GradientMode>(), "Engine.GradientMode"},
        {TypeOf<Keyframe>(), "Engine.Keyframe"},
        {TypeOf<AnimationCurve>(), "Engine.AnimationCurve"},
        {TypeOf<GradientColorKey>(), "Engine.GradientColorKey"},
        {TypeOf<GradientAlphaKey>(), "Engine.GradientAlphaKey"},
        {TypeOf<Gradient>(), "Engine.Gradient"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.type->FullName(), c.name);
        EXPECT_EQ(c.type->Module(), "Engine") << c.name;
        // Lookup must return the very same descriptor, not an equal one, since types are compared
        // here by address.
        EXPECT_EQ(Type::Find(c.name), c.type) << c.name;
    }
    EXPECT_EQ(ToString(Space::Self), "Self");
    EXPECT_EQ(ToString(GradientMode::Fixed), "Fixed");
}

TEST(CurveTypes, BoxesCompareByKeysAndMode) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The NaN value is deliberate: the two curves must count as equal although NaN does not equal
    // itself under ==.
    AnimationCurve curve{Keyframe(0, 1), Keyframe(1, nan, 0, 2)};
    AnimationCurve same{Keyframe(1, nan, 0, 2), Keyframe(0, 1)};  // sorted on the way in
    // Differs from the first curve only in the last number, 3 instead of 2, so equality has to
    // look at tangents as well as times and values.
    AnimationCurve tangent{Keyframe(0, 1), Keyframe(1, nan, 0, 3)};
    EXPECT_TRUE(Boxed::From(curve).Equals(Boxed::From(same)));
    EXPECT_FALSE(Boxed::From(curve).Equals(Boxed::From(tangent)));
    // The single key matches the first key of the longer curve, so only the difference in length
    // can tell them apart.
    EXPECT_FALSE(Boxed::From(curve).Equals(Boxed::From(AnimationCurve{Keyframe(0, 1)})));

    Gradient g;
    Gradient fixed;
    fixed.set_mode(GradientMode::Fixed);
    Gradient alpha;
    alpha.set_alphaKeys({{0.5f, 0.0f}, {1.0f, 1.0f}});
    EXPECT_TRUE(Boxed::From(g).Equals(Boxed::From(Gradient())));
    EXPECT_FALSE(Boxed::From(g).Equals(Boxed::From(fixed)));
    EXPECT_FALSE(Boxed::From(g).Equals(Boxed::From(alpha)));
}

TEST(CurveTypes, KeyFieldsSetThroughTheSetters) {
    AnimationCurve curve;
    const FieldInfo* keys = TypeOf<AnimationCurve>()->FindField("keys");
    ASSERT_NE(keys, nullptr);
    EXPECT_TRUE(keys->IsSerialized());
    // The keys go in with times 2 and 1, and time 1 is then expected in front, which shows that
    // the write used the sorting setter.
    keys->Set(Instance(curve), Boxed::From(std::vector<Keyframe>{Keyframe(2, 0), Keyframe(1, 0)}));
    // An ASSERT stops the test here, so the indexing below cannot read a missing key.
    ASSERT_EQ(curve.length(), 2);
    EXPECT_EQ(curve[0].time, 1.0f);
    EXPECT_EQ(keys->Get(Instance(curve)).Get<std::vector<Keyframe>>().size(), 2u);

    // Zero for a list field means an empty list, which is written through the setter like any
    // other value.
    keys->SetZero(Instance(curve));
    EXPECT_EQ(curve.length(), 0);

    // A gradient without keys is white.
    Gradient g;
    for (const char* name : {"colorKeys", "alphaKeys"})
        TypeOf<Gradient>()->FindField(name)->SetZero(Instance(g));
    // Both lists were emptied above, so evaluating halfway must fall back to a colour instead of
    // reading a key.
    EXPECT_EQ(g.Evaluate(0.5f), Color::white());
    TypeOf<Gradient>()->FindField("mode")->Set(Instance(g), Boxed::From(GradientMode::Fixed));
    EXPECT_EQ(g.mode(), GradientMode::Fixed);
}

}  // namespace
}  // namespace Engine
