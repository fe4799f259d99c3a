/*
 * Keeps keyframes in ascending time order and interpolates between neighbours with cubic Hermite
 * segments. Edits preserve that order because AddKey, MoveKey and Evaluate find their place by
 * binary search. Loading a whole list accepts equal times, whereas AddKey refuses a time already
 * present.
 */
#include "engine/core/math/animation_curve.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/base/exceptions.h"

namespace Engine {
namespace {
bool EarlierKey(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}
}  // namespace

void AnimationCurve::set_keys(std::vector<Keyframe> keys) {
    // Stable, so keys that share a time stay in the order given. At such a time between the ends,
    // Evaluate approaches the first one's value and takes the last one's on reaching it.
    std::stable_sort(keys.begin(), keys.end(), EarlierKey);
    _keys = std::move(keys);
}

void AnimationCurve::CheckIndex(int index) const {
    if (index < 0 || index >= length()) throw IndexOutOfRangeException("Index out of bounds.");
}

const Keyframe& AnimationCurve::operator[](int index) const {
    CheckIndex(index);
    return _keys[static_cast<size_t>(index)];
}

int AnimationCurve::AddKey(const Keyframe& key) {
    auto it = std::lower_bound(_keys.begin(), _keys.end(), key, EarlierKey);
    if (it != _keys.end() && it->time == key.time) return -1;
    it = _keys.insert(it, key);
    return static_cast<int>(it - _keys.begin());
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    CheckIndex(index);
    Keyframe moved = key;
    // Runs before the erase, while index still names the moving key and its old time can be read.
    for (int i = 0; i < length(); ++i) {
        if (i != index && _keys[static_cast<size_t>(i)].time == key.time) {
            moved.time = _keys[static_cast<size_t>(index)].time;
            break;
        }
    }
    _keys.erase(_keys.begin() + index);
    auto it = std::upper_bound(_keys.begin(), _keys.end(), moved, EarlierKey);
    it = _keys.insert(it, moved);
    return static_cast<int>(it - _keys.begin());
}

void AnimationCurve::RemoveKey(int index) {
    CheckIndex(index);
    _keys.erase(_keys.begin() + index);
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    const Keyframe& first = _keys.front();
    const Keyframe& last = _keys.back();
    if (!(time > first.time)) return first.value;  // NaN too
    if (time >= last.time) return last.value;
    // Here first.time < time < last.time, so the search lands inside the vector, both neighbours
    // exist and k0.time <= time < k1.time, which keeps dt above zero.
    auto it = std::upper_bound(_keys.begin(), _keys.end(), Keyframe(time, 0.0f), EarlierKey);
    const Keyframe& k1 = *it;
    const Keyframe& k0 = *(it - 1);
    const float dt = k1.time - k0.time;
    // Must come before the blend, where an infinite tangent would give infinity or NaN.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
    const float s = (time - k0.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time, so dt converts them to slopes over s. Halfway from
    // value 0 to 1 with flat tangents, h01 = -0.25 + 0.75 = 0.5.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times give a step with flat tangents instead of an infinite slope.
    const float tangent = timeStart == timeEnd ? 0.0f : (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve{Keyframe(timeStart, valueStart, tangent, tangent),
                          Keyframe(timeEnd, valueEnd, tangent, tangent)};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve{Keyframe(timeStart, valueStart, 0.0f, 0.0f),
                          Keyframe(timeEnd, valueEnd, 0.0f, 0.0f)};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve{Keyframe(timeStart, value, 0.0f, 0.0f), Keyframe(timeEnd, value, 0.0f, 0.0f)};
}

}  // namespace Engine
