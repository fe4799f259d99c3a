/*
 * Serves random numbers from two kinds of source: one process-wide generator behind the static
 * Random functions, and a private generator in each SystemRandom. Shared draws reach the generator
 * through Gen() and hold its mutex for a single draw, so a vector, rotation or colour, which needs
 * several, can interleave with draws on other threads. SystemRandom takes no lock, so an instance
 * must not be used from two threads at once.
 */
#include "engine/core/math/random.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <mutex>

#include "engine/core/base/exceptions.h"
#include "engine/core/base/tagged_static.h"

namespace Engine {

uint64_t ClockSeed() {
    static std::atomic<uint64_t> counter{0};
    uint64_t x = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    x ^= static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) *
         0x9E3779B97F4A7C15ull;
    // The atomic counter gives calls that fall within the same clock tick different values to mix
    // in: 0 for the first, the multiplier itself for the second.
    x ^= counter.fetch_add(1) * 0xD1B54A32D192ED03ull;
    return Xoshiro128::SplitMix64(x);
}

namespace {

struct Shared {
    std::mutex mutex;
    Xoshiro128 gen;

    Shared() { gen.Seed(ClockSeed()); }
};

// Never freed: may be drawn from during shutdown. Each clean run starts from a fresh clock seed;
// tests that need a sequence call InitState.
struct SharedTag;
Shared& Gen() {
    return TaggedStatic<Shared, SharedTag>([](Shared& s) {
        // The reseed happens in place under the mutex the draws use, so it cannot change the state
        // halfway through another thread's draw.
        std::lock_guard lock(s.mutex);
        s.gen.Seed(ClockSeed());
    });
}

// Keeps the top 24 bits, which a float holds exactly, and divides by 2^24 - 1 so that 1 is
// reachable: 0xFFFFFFFF gives 16777215 / 16777215.
float UnitInclusive(uint32_t bits) {
    return static_cast<float>(bits >> 8) / 16777215.0f;
}

}  // namespace

uint32_t RandomBitSource::operator()() const {
    return Random::NextBits();
}

uint32_t Random::NextBits() {
    auto& g = Gen();
    std::lock_guard lock(g.mutex);
    return g.gen.Next();
}

void Random::InitState(int seed) {
    auto& g = Gen();
    std::lock_guard lock(g.mutex);
    // Casting through uint32_t prevents sign extension: seed -1 becomes 0x00000000FFFFFFFF.
    g.gen.Seed(static_cast<uint64_t>(static_cast<uint32_t>(seed)));
}

Random::State Random::state() {
    auto& g = Gen();
    std::lock_guard lock(g.mutex);
    return {g.gen.s[0], g.gen.s[1], g.gen.s[2], g.gen.s[3]};
}

void Random::set_state(State value) {
    auto& g = Gen();
    std::lock_guard lock(g.mutex);
    g.gen.s[0] = value.s0;
    g.gen.s[1] = value.s1;
    g.gen.s[2] = value.s2;
    g.gen.s[3] = value.s3;
    // A xoshiro generator can never leave the all-zero state by itself.
    g.gen.FixZero();
}

float Random::value() {
    return UnitInclusive(NextBits());
}

float Random::Range(float a, float b) {
    const float t = value();
    // At t = 1 the formula below could round to a neighbour of b, so b is returned as it is.
    if (t >= 1.0f) return b;
    const float r = a + (b - a) * t;
    const float lo = Mathf::Min(a, b), hi = Mathf::Max(a, b);
    return r < lo ? lo : (r > hi ? hi : r);
}

int Random::Range(int a, int b) {
    if (b <= a) return a;
    // Unsigned arithmetic wraps where int would overflow. For Range(-1, 2) the span is 3, and r =
    // 2 gives 0xFFFFFFFF + 2, which wraps to 1.
    const uint32_t span = static_cast<uint32_t>(b) - static_cast<uint32_t>(a);
    uint32_t r;
    {
        auto& g = Gen();
        std::lock_guard lock(g.mutex);
        r = g.gen.Below(span);
    }
    return static_cast<int>(static_cast<uint32_t>(a) + r);
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        const Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        // About 52% of the cube's volume lies inside the sphere, so the number of draws consumed
        // varies between calls.
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        const Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        const float sq = p.sqrMagnitude();
        // Points outside the sphere are rejected because the cube's corners would favour diagonal
        // directions, and points within 0.01 of the centre because dividing by a tiny length
        // magnifies rounding.
        if (sq > 1e-4f && sq <= 1.0f) return p / std::sqrt(sq);
    }
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        const Vector2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Quaternion Random::rotationUniform() {
    const double u1 = value(), u2 = value(), u3 = value();
    const double twoPi = 6.283185307179586;
    // u1 shares the unit length between two pairs: x and y have squares adding up to 1 - u1, z and
    // w to u1, so the total is 1 for any angles.
    const double a = std::sqrt(1.0 - u1), b = std::sqrt(u1);
    const double x = a * std::sin(twoPi * u2), y = a * std::cos(twoPi * u2);
    const double z = b * std::sin(twoPi * u3), w = b * std::cos(twoPi * u3);
    return Quaternion::Normalize(
        {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), static_cast<float>(w)});
}

Color Random::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                       float valueMax, float alphaMin, float alphaMax) {
    const float h = Mathf::Lerp(hueMin, hueMax, value());
    const float s = Mathf::Lerp(saturationMin, saturationMax, value());
    const float v = Mathf::Lerp(valueMin, valueMax, value());
    Color c = Color::HSVToRGB(h, s, v, true);
    c.a = Mathf::Lerp(alphaMin, alphaMax, value());
    return c;
}

SystemRandom::SystemRandom() {
    _gen.Seed(ClockSeed());
}

SystemRandom::SystemRandom(int seed) {
    _gen.Seed(static_cast<uint64_t>(static_cast<uint32_t>(seed)) ^ 0x5DEECE66Dull);
}

int SystemRandom::Next() {
    return static_cast<int>(_gen.Below(0x7FFFFFFFu));
}

int SystemRandom::Next(int maxValue) {
    if (maxValue < 0) throw ArgumentOutOfRangeException("'maxValue' must be greater than zero.", "maxValue");
    return static_cast<int>(_gen.Below(static_cast<uint32_t>(maxValue)));
}

int SystemRandom::Next(int minValue, int maxValue) {
    if (minValue > maxValue)
        throw ArgumentOutOfRangeException("'minValue' cannot be greater than maxValue.", "minValue");
    // Equal bounds give a span of 0, so returning minValue then relies on Below(0) yielding 0.
    const uint32_t span = static_cast<uint32_t>(maxValue) - static_cast<uint32_t>(minValue);
    return static_cast<int>(static_cast<uint32_t>(minValue) + _gen.Below(span));
}

double SystemRandom::NextDouble() {
    const uint64_t hi = _gen.Next(), lo = _gen.Next();
    // Keeps 53 of the 64 bits, as many as a double holds exactly. The largest result is (2^53 - 1)
    // / 2^53, just below 1.
    const uint64_t bits = ((hi << 32) | lo) >> 11;
    return static_cast<double>(bits) * (1.0 / 9007199254740992.0);
}

float SystemRandom::NextSingle() {
    return static_cast<float>(_gen.Next() >> 8) * (1.0f / 16777216.0f);
}

void SystemRandom::NextBytes(std::span<uint8_t> buffer) {
    size_t i = 0;
    while (i < buffer.size()) {
        // Bytes are taken lowest first. A 13-byte buffer costs four draws and drops three bytes of
        // the last, so splitting a fill into smaller calls can change the output.
        uint32_t bits = _gen.Next();
        for (int k = 0; k < 4 && i < buffer.size(); ++k, ++i) {
            buffer[i] = static_cast<uint8_t>(bits);
            bits >>= 8;
        }
    }
}

}  // namespace Engine
