#pragma once
// xoshiro128** generator: 128-bit state, 32-bit outputs. Seeded through splitmix64.
#include <cstdint>

namespace Engine {

struct Xoshiro128 {
    uint32_t s[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x6A09E667u};

    static uint64_t SplitMix64(uint64_t& x) {
        uint64_t z = (x += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    void Seed(uint64_t seed) {
        const uint64_t a = SplitMix64(seed);
        const uint64_t b = SplitMix64(seed);
        s[0] = static_cast<uint32_t>(a);
        s[1] = static_cast<uint32_t>(a >> 32);
        s[2] = static_cast<uint32_t>(b);
        s[3] = static_cast<uint32_t>(b >> 32);
        FixZero();
    }

    // The all-zero state is a fixed point; replace it.
    void FixZero() {
        if ((s[0] | s[1] | s[2] | s[3]) == 0) s[0] = 0x9E3779B9u;
    }

    static uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

    uint32_t Next() {
        const uint32_t result = Rotl(s[1] * 5u, 7) * 9u;
        const uint32_t t = s[1] << 9;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 11);
        return result;
    }

    // Uniform in [0, bound) without bias; 0 for bound 0.
    uint32_t Below(uint32_t bound) {
        if (bound == 0) return 0;
        uint64_t m = static_cast<uint64_t>(Next()) * bound;
        uint32_t low = static_cast<uint32_t>(m);
        if (low < bound) {
            const uint32_t threshold = (0u - bound) % bound;
            while (low < threshold) {
                m = static_cast<uint64_t>(Next()) * bound;
                low = static_cast<uint32_t>(m);
            }
        }
        return static_cast<uint32_t>(m >> 32);
    }
};

// Seed material from the clocks, distinct on every call.
uint64_t ClockSeed();

}  // namespace Engine
