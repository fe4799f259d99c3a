/*
 * Computes the easing curves that map progress k to eased progress, and keeps them in three
 * parallel lists: callable, name and plain function pointer. The lists are built together on first
 * use and shared by the accessors, so one index means the same preset in each of them. IndexOf
 * goes the other way, from a callable back to its index. Inputs are expected in [0, 1] and are not
 * clamped, and some curves leave that range on the way.
 */
#include "studio/tweening/easing.h"

#include <cmath>

namespace Tarnwick::Tweening::Runtime {

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;

// Platform single-precision maths: computed in double, rounded to float.
float Pow(float f, float p) {
    return static_cast<float>(std::pow(static_cast<double>(f), static_cast<double>(p)));
}
float Sin(float f) {
    return static_cast<float>(std::sin(static_cast<double>(f)));
}
float Cos(float f) {
    return static_cast<float>(std::cos(static_cast<double>(f)));
}
float Sqrt(float f) {
    return static_cast<float>(std::sqrt(static_cast<double>(f)));
}

struct Lists {
    std::vector<Ease> funcs;
    std::vector<std::string> names;
    std::vector<Easing::PresetFunction> plain;
};

Lists& TheLists() {
    // The static is initialised once, even with several threads asking at the same time, and the
    // references handed out stay valid until the program ends.
    static Lists lists = [] {
        Lists l;
        // Adding through one helper is what keeps the three lists in step.
        auto add = [&l](const char* name, Easing::PresetFunction f) {
            l.plain.push_back(f);
            l.funcs.emplace_back(f);
            l.names.emplace_back(name);
        };
        // Must stay first: EaseAggregator falls back to index 0 when it means linear. Position is
        // the index, so 31 entries give 0 to 30, and an insertion in the middle would shift the
        // presets after it.
        add("Easing.Linear", &Easing::Linear);
        add("Quadratic.In", &Easing::Quadratic::In);
        add("Quadratic.Out", &Easing::Quadratic::Out);
        add("Quadratic.InOut", &Easing::Quadratic::InOut);
        add("Cubic.In", &Easing::Cubic::In);
        add("Cubic.Out", &Easing::Cubic::Out);
        add("Cubic.InOut", &Easing::Cubic::InOut);
        add("Quartic.In", &Easing::Quartic::In);
        add("Quartic.Out", &Easing::Quartic::Out);
        add("Quartic.InOut", &Easing::Quartic::InOut);
        add("Quintic.In", &Easing::Quintic::In);
        add("Quintic.Out", &Easing::Quintic::Out);
        add("Quintic.InOut", &Easing::Quintic::InOut);
        add("Sinusoidal.In", &Easing::Sinusoidal::In);
        add("Sinusoidal.Out", &Easing::Sinusoidal::Out);
        add("Sinusoidal.InOut", &Easing::Sinusoidal::InOut);
        add("Exponential.In", &Easing::Exponential::In);
        add("Exponential.Out", &Easing::Exponential::Out);
        add("Exponential.InOut", &Easing::Exponential::InOut);
        add("Circular.In", &Easing::Circular::In);
        add("Circular.Out", &Easing::Circular::Out);
        add("Circular.InOut", &Easing::Circular::InOut);
        add("Elastic.In", &Easing::Elastic::In);
        add("Elastic.Out", &Easing::Elastic::Out);
        add("Elastic.InOut", &Easing::Elastic::InOut);
        add("Back.In", &Easing::Back::In);
        add("Back.Out", &Easing::Back::Out);
        add("Back.InOut", &Easing::Back::InOut);
        add("Bounce.In", &Easing::Bounce::In);
        add("Bounce.Out", &Easing::Bounce::Out);
        add("Bounce.InOut", &Easing::Bounce::InOut);
        return l;
    }();
    return lists;
}

}  // namespace

float Easing::Linear(float k) {
    return k;
}

float Easing::Quadratic::In(float k) {
    return k * k;
}
float Easing::Quadratic::Out(float k) {
    return k * (2.0f - k);
}
// Doubles k and uses one formula per half. At 0.25, m is 0.5 and the result 0.125; at 0.75, m
// becomes 0.5 after the shift and the result is 0.875.
float Easing::Quadratic::InOut(float k) {
    float m = k * 2.0f;
    if (m < 1.0f) return 0.5f * m * m;
    m -= 1.0f;
    return -0.5f * (m * (m - 2.0f) - 1.0f);
}
// Quadratic Bezier with ends 0 and 1 and control value c: k = 0.5 with c = 1 gives 0.5 + 0.25 =
// 0.75. The second parameter keeps it out of the preset list.
float Easing::Quadratic::Bezier(float k, float c) {
    return c * 2.0f * k * (1.0f - k) + k * k;
}

float Easing::Cubic::In(float k) {
    return k * k * k;
}
float Easing::Cubic::Out(float k) {
    float j = k - 1.0f;
    return j * j * j + 1.0f;
}
float Easing::Cubic::InOut(float k) {
    float m = k * 2.0f;
    if (m < 1.0f) return 0.5f * m * m * m;
    m -= 2.0f;
    return 0.5f * (m * m * m + 2.0f);
}

float Easing::Quartic::In(float k) {
    return k * k * k * k;
}
// An even power loses the sign of j, so it is subtracted from 1; the odd powers in Cubic and
// Quintic are added instead.
float Easing::Quartic::Out(float k) {
    float j = k - 1.0f;
    return 1.0f - j * j * j * j;
}
float Easing::Quartic::InOut(float k) {
    float m = k * 2.0f;
    if (m < 1.0f) return 0.5f * m * m * m * m;
    m -= 2.0f;
    return -0.5f * (m * m * m * m - 2.0f);
}

float Easing::Quintic::In(float k) {
    return k * k * k * k * k;
}
float Easing::Quintic::Out(float k) {
    float j = k - 1.0f;
    return j * j * j * j * j + 1.0f;
}
float Easing::Quintic::InOut(float k) {
    float m = k * 2.0f;
    if (m < 1.0f) return 0.5f * m * m * m * m * m;
    m -= 2.0f;
    return 0.5f * (m * m * m * m * m + 2.0f);
}

float Easing::Sinusoidal::In(float k) {
    return 1.0f - Cos(k * kPi * 0.5f);
}
float Easing::Sinusoidal::Out(float k) {
    return Sin(k * kPi * 0.5f);
}
float Easing::Sinusoidal::InOut(float k) {
    return 0.5f * (1.0f - Cos(kPi * k));
}

float Easing::Exponential::In(float k) {
    // The power is still 2^-10, about 0.001, at k = 0, so the exact start needs its own case.
    return k == 0.0f ? 0.0f : Pow(2.0f, 10.0f * (k - 1.0f));
}
float Easing::Exponential::Out(float k) {
    return k == 1.0f ? 1.0f : 1.0f - Pow(2.0f, -10.0f * k);
}
float Easing::Exponential::InOut(float k) {
    if (k == 0.0f) return 0.0f;
    if (k == 1.0f) return 1.0f;
    float m = k * 2.0f;
    if (m < 1.0f) return 0.5f * Pow(2.0f, 10.0f * (m - 1.0f));
    return 0.5f * (-Pow(2.0f, -10.0f * (m - 1.0f)) + 2.0f);
}

float Easing::Circular::In(float k) {
    // Beyond 1 the root would be taken of a negative number and give NaN, so k must not overshoot.
    return 1.0f - Sqrt(1.0f - k * k);
}
float Easing::Circular::Out(float k) {
    float j = k - 1.0f;
    return Sqrt(1.0f - j * j);
}
float Easing::Circular::InOut(float k) {
    float m = k * 2.0f;
    if (m < 1.0f) return -0.5f * (Sqrt(1.0f - m * m) - 1.0f);
    m -= 2.0f;
    return 0.5f * (Sqrt(1.0f - m * m) + 1.0f);
}

float Easing::Elastic::In(float k) {
    if (k == 0.0f) return 0.0f;
    if (k == 1.0f) return 1.0f;
    // The sine has a period of 0.4 and crosses zero at k = 0.9. At k = 0 the formula would give
    // about -0.001, which the first check above prevents.
    return -Pow(2.0f, 10.0f * (k - 1.0f)) * Sin((k - 1.1f) * kTwoPi / 0.4f);
}
float Easing::Elastic::Out(float k) {
    if (k == 0.0f) return 0.0f;
    if (k == 1.0f) return 1.0f;
    return Pow(2.0f, -10.0f * k) * Sin((k - 0.1f) * kTwoPi / 0.4f) + 1.0f;
}
// The halves meet at 0.5: m is 1, the sine is -1, and the second formula gives -0.5 + 1 = 0.5.
float Easing::Elastic::InOut(float k) {
    float m = k * 2.0f;
    if (m < 1.0f) return -0.5f * Pow(2.0f, 10.0f * (m - 1.0f)) * Sin((m - 1.1f) * kTwoPi / 0.4f);
    return Pow(2.0f, -10.0f * (m - 1.0f)) * Sin((m - 1.1f) * kTwoPi / 0.4f) * 0.5f + 1.0f;
}

float Easing::Back::In(float k) {
    // Dips below zero before rising, to about -0.088 at k = 0.5, so users of the result must
    // accept values outside [0, 1].
    return k * k * ((s + 1.0f) * k - s);
}
float Easing::Back::Out(float k) {
    float j = k - 1.0f;
    return j * j * ((s + 1.0f) * j + s) + 1.0f;
}
float Easing::Back::InOut(float k) {
    float m = k * 2.0f;
    if (m < 1.0f) return 0.5f * (m * m * ((s2 + 1.0f) * m - s2));
    float j = m - 2.0f;
    return 0.5f * (j * j * ((s2 + 1.0f) * j + s2) + 2.0f);
}

float Easing::Bounce::Out(float k) {
    if (k < 1.0f / 2.75f) return 7.5625f * k * k;
    if (k < 2.0f / 2.75f) {
        float j = k - 1.5f / 2.75f;
        return 7.5625f * j * j + 0.75f;
    }
    if (k < 2.5f / 2.75f) {
        float j = k - 2.25f / 2.75f;
        return 7.5625f * j * j + 0.9375f;
    }
    float j = k - 2.625f / 2.75f;
    return 7.5625f * j * j + 0.984375f;
}
// Out mirrored in both directions: at 0.5 it is 1 - 0.765625 = 0.234375.
float Easing::Bounce::In(float k) {
    return 1.0f - Out(1.0f - k);
}
float Easing::Bounce::InOut(float k) {
    if (k < 0.5f) return In(k * 2.0f) * 0.5f;
    return Out(k * 2.0f - 1.0f) * 0.5f + 0.5f;
}

const std::vector<Ease>& Easing::easingFuncs() {
    return TheLists().funcs;
}
const std::vector<std::string>& Easing::easingFuncsNames() {
    return TheLists().names;
}
const std::vector<Easing::PresetFunction>& Easing::presetFunctions() {
    return TheLists().plain;
}
void Easing::FillAllEasingFunctions() {
    (void)TheLists();
}

int Easing::IndexOf(const Ease& ease) {
    // Yields a pointer only if the Ease wraps a plain function pointer of this type. A lambda
    // gives null and so -1, even if it computes the same values as a preset.
    const PresetFunction* p = ease.target<PresetFunction>();
    if (!p) return -1;
    const auto& plain = presetFunctions();
    for (std::size_t i = 0; i < plain.size(); ++i)
        if (plain[i] == *p) return static_cast<int>(i);
    return -1;
}

}  // namespace Tarnwick::Tweening::Runtime
