/*
 * Stores colour and alpha keys as two separate sorted lists and samples both at the same time
 * value. The setters share Store, which establishes the order that Sample's search relies on.
 * Evaluate then joins the two results into one colour.
 */
#include "engine/core/math/gradient.h"

#include <algorithm>

namespace Engine {
namespace {

// Requires keys sorted by time. get reads the value from a key and mix blends two values, so one
// search serves both key types.
template <class Key, class Value, class Get, class Mix>
Value Sample(const std::vector<Key>& keys, float t, GradientMode mode, Value fallback, Get get, Mix mix) {
    if (keys.empty()) return fallback;
    // Written as a negation so that NaN also ends up at the first key.
    if (!(t > keys.front().time)) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    size_t i = 1;
    while (i < keys.size() && keys[i].time < t) ++i;
    // The search leaves k0.time < t <= k1.time.
    const Key& k0 = keys[i - 1];
    const Key& k1 = keys[i];
    if (mode == GradientMode::Fixed) return get(k1);
    const float span = k1.time - k0.time;
    // Keys at 0.2 and 0.6 with t = 0.3 give s = 0.25.
    const float s = span > 0.0f ? (t - k0.time) / span : 1.0f;
    return mix(get(k0), get(k1), s);
}

template <class Key>
void Store(std::vector<Key>& target, std::vector<Key> keys) {
    // Cuts before sorting, so the first keys as passed survive, not the earliest in time.
    if (keys.size() > Gradient::MaxKeys) keys.resize(Gradient::MaxKeys);
    for (auto& k : keys) k.time = Mathf::Clamp01(k.time);
    // Stability keeps keys with equal times in the order given, which lets two such keys form a
    // hard step with a predictable side.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    target = std::move(keys);
}

}  // namespace

Gradient::Gradient()
    : _colorKeys{{Color::white(), 0.0f}, {Color::white(), 1.0f}}, _alphaKeys{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

void Gradient::set_colorKeys(std::vector<GradientColorKey> keys) {
    Store(_colorKeys, std::move(keys));
}

void Gradient::set_alphaKeys(std::vector<GradientAlphaKey> keys) {
    Store(_alphaKeys, std::move(keys));
}

Color Gradient::Evaluate(float time) const {
    const float t = Mathf::Clamp01(time);
    Color c = Sample(
        _colorKeys, t, _mode, Color::white(), [](const GradientColorKey& k) { return k.color; },
        [](Color a, Color b, float s) { return Color::LerpUnclamped(a, b, s); });
    // Replaces whatever alpha the colour keys carried; only the alpha keys count.
    c.a = Sample(
        _alphaKeys, t, _mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float a, float b, float s) { return a + (b - a) * s; });
    return c;
}

}  // namespace Engine
