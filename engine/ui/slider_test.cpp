/*
 * Drives Slider through its setters, without pointer events, and checks the stored value, the
 * normalised position and the notifications. The fixture gives each slider test a fresh slider at
 * the default limits of 0 and 1, with a listener that appends each notified value to heard. The
 * last test checks that Image keeps its fill amount between 0 and 1.
 */
#include "engine/ui/slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"

namespace Engine {
namespace {

class SliderTest : public ::testing::Test {
protected:
    void SetUp() override {
        go = GameObject::Create("slider");
        slider = go->AddComponent<Slider>();
        slider->onValueChanged().AddListener([this](float v) { heard.push_back(v); });
    }
    Ref<GameObject> go;
    Ref<Slider> slider;
    std::vector<float> heard;
};

TEST_F(SliderTest, WritesClampToTheLimitsAndRoundWholeNumbersToEven) {
    struct Case {
        float min, max;
        bool whole;
        float written, stored, normalized;
    };
    // Normalised is (stored - min) / (max - min): 15 in 10 to 20 gives 5 / 10 = 0.5. Halves round
    // to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4.
    const Case cases[] = {
        {0, 1, false, 0.25f, 0.25f, 0.25f}, {0, 1, false, 2.0f, 1.0f, 1.0f},
        {0, 1, false, -3.0f, 0.0f, 0.0f},   {10, 20, false, 15.0f, 15.0f, 0.5f},
        {0, 10, true, 2.5f, 2.0f, 0.2f},    {0, 10, true, 3.5f, 4.0f, 0.4f},
        {5, 5, false, 9.0f, 5.0f, 0.0f},  // coinciding limits: normalised 0
    };
    for (const Case& c : cases) {
        // One slider serves all the cases, so the limits and the flag of the previous case still
        // apply to this first write.
        slider->SetValueWithoutNotify(c.min);
        slider->set_minValue(c.min);
        slider->set_maxValue(c.max);
        slider->set_wholeNumbers(c.whole);
        slider->set_value(c.written);
        EXPECT_FLOAT_EQ(slider->value(), c.stored) << c.written << " in [" << c.min << ", " << c.max << "]";
        EXPECT_FLOAT_EQ(slider->normalizedValue(), c.normalized) << c.written;
    }
}

TEST_F(SliderTest, NotifiesOnlyRealChangesAndNeverWithoutNotify) {
    slider->set_value(0.5f);
    slider->set_value(0.5f);  // same value: nobody hears it
    slider->set_value(7.0f);  // clamped to 1
    slider->set_value(1.0f);  // already 1
    slider->SetValueWithoutNotify(0.1f);
    EXPECT_EQ(heard, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_FLOAT_EQ(slider->value(), 0.1f);
}

TEST_F(SliderTest, NarrowingTheLimitsReclampsAndNotifies) {
    // Raising the maximum leaves the value at 0, so nothing is heard until the write of 8.
    slider->set_maxValue(10.0f);
    slider->set_value(8.0f);
    slider->set_maxValue(5.0f);
    EXPECT_FLOAT_EQ(slider->value(), 5.0f);
    EXPECT_EQ(heard, (std::vector<float>{8.0f, 5.0f}));
}

TEST_F(SliderTest, NormalizedWriteMapsOntoTheLimits) {
    slider->set_minValue(-2.0f);
    slider->set_maxValue(2.0f);
    // Three quarters of the way from -2 to 2 is -2 + 0.75 * 4 = 1.
    slider->set_normalizedValue(0.75f);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    slider->set_normalizedValue(3.0f);  // the position is clamped too
    EXPECT_FLOAT_EQ(slider->value(), 2.0f);
}

TEST(ImageTest, FillAmountStaysWithinZeroAndOne) {
    auto go = GameObject::Create("image");
    auto image = go->AddComponent<Image>();
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    const float cases[][2] = {{0.3f, 0.3f}, {-1.0f, 0.0f}, {4.0f, 1.0f}, {0.0f, 0.0f}};
    for (const auto& c : cases) {
        image->set_fillAmount(c[0]);
        EXPECT_FLOAT_EQ(image->fillAmount(), c[1]) << c[0];
    }
}

}  // namespace
}  // namespace Engine
