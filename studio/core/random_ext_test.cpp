#include "studio/core/random_ext.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/enum_type.h"

namespace RandomExtTest {
// Declared out of order, with a negative value: the list is sorted by value as unsigned numbers.
enum class Spread : int { Mid = 5, Negative = -1, Low = 0, High = 9 };
ENGINE_ENUM(Spread, "RandomExtTest.Spread", "Tarnwick.Core.Runtime", Mid, Negative, Low, High)
}  // namespace RandomExtTest

namespace Tarnwick::Core::Runtime {
namespace {

using RandomExtTest::Spread;

TEST(RandomExtTest, NextFloatScalesNextDoubleInDoublePrecision) {
    struct Case {
        float min, max;
    };
    for (const Case c : {Case{0.0f, 1.0f}, Case{-5.0f, 5.0f}, Case{3.0f, 3.0f}, Case{10.0f, 2.0f},
                         Case{-3.0e38f, 3.0e38f}}) {
        Engine::SystemRandom random(42), twin(42);
        for (int i = 0; i < 50; ++i) {
            const double d = twin.NextDouble();
            const float expected = static_cast<float>(c.min + d * (static_cast<double>(c.max) - c.min));
            const float got = RandomExt::NextFloat(random, c.min, c.max);
            ASSERT_EQ(got, expected) << c.min << " " << c.max;
            ASSERT_TRUE(std::isfinite(got));
        }
    }
}

TEST(RandomExtTest, NextBoolIsTrueAboveHalfTheRange) {
    Engine::SystemRandom random(8), twin(8);
    std::set<bool> seen;
    for (int i = 0; i < 200; ++i) {
        const bool b = RandomExt::NextBool(random);
        ASSERT_EQ(b, twin.Next() > 1073741823);
        seen.insert(b);
    }
    EXPECT_EQ(seen.size(), 2u);
}

TEST(RandomExtTest, NextEnumIndexesTheValuesSortedAsUnsigned) {
    const Spread sorted[] = {Spread::Low, Spread::Mid, Spread::High, Spread::Negative};
    Engine::SystemRandom random(3), twin(3);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(RandomExt::NextEnum<Spread>(random), sorted[twin.Next(4)]);
}

}  // namespace
}  // namespace Tarnwick::Core::Runtime
