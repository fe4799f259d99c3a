#pragma once
// The shared engine random generator (seedable, clock-seeded by default) and SystemRandom, an
// independent generator object.
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "engine/core/math/color.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "engine/core/math/xoshiro128.h"

namespace Engine {

// Draws raw 32-bit values from the shared generator; meets std::uniform_random_bit_generator.
struct RandomBitSource {
    using result_type = uint32_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<uint32_t>::max(); }
    result_type operator()() const;
};

class Random {
public:
    struct State {
        uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        friend bool operator==(const State&, const State&) = default;
    };

    static void InitState(int seed);
    static State state();
    // An all-zero state is replaced by a fixed non-zero one.
    static void set_state(State value);

    // In [0, 1], both ends included.
    static float value();
    // Between a and b, both ends included (either order).
    static float Range(float a, float b);
    // In [a, b); a when b <= a.
    static int Range(int a, int b);

    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    static Vector2 insideUnitCircle();
    static Quaternion rotationUniform();
    static Quaternion rotation() { return rotationUniform(); }

    static Color ColorHSV() { return ColorHSV(0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f); }
    static Color ColorHSV(float hueMin, float hueMax) {
        return ColorHSV(hueMin, hueMax, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f);
    }
    static Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax) {
        return ColorHSV(hueMin, hueMax, saturationMin, saturationMax, 0.0f, 1.0f, 1.0f, 1.0f);
    }
    static Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax,
                          float valueMin, float valueMax) {
        return ColorHSV(hueMin, hueMax, saturationMin, saturationMax, valueMin, valueMax, 1.0f, 1.0f);
    }
    static Color ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax,
                          float valueMin, float valueMax, float alphaMin, float alphaMax);

    // 32 raw bits.
    static uint32_t NextBits();
    // The shared generator as a bit source for std::shuffle and the <random> distributions.
    static RandomBitSource Engine() { return {}; }
};

class SystemRandom {
public:
    // Seeded from the clock.
    SystemRandom();
    explicit SystemRandom(int seed);

    // In [0, 2^31 - 1).
    int Next();
    // In [0, maxValue); throws ArgumentOutOfRangeException when maxValue < 0.
    int Next(int maxValue);
    // In [minValue, maxValue); minValue when equal; throws ArgumentOutOfRangeException when maxValue <
    // minValue.
    int Next(int minValue, int maxValue);
    // In [0, 1).
    double NextDouble();
    float NextSingle();
    void NextBytes(std::span<uint8_t> buffer);
    void NextBytes(std::vector<uint8_t>& buffer) { NextBytes(std::span<uint8_t>(buffer)); }

private:
    Xoshiro128 _gen;
};

}  // namespace Engine
