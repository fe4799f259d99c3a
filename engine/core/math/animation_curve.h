#pragma once
// Float curve over time: cubic Hermite between neighbouring keys, clamped to the end values outside.
#include <initializer_list>
#include <vector>

#include "engine/core/math/math_compare.h"

namespace Engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
    constexpr Keyframe(float time_, float value_, float inTangent_, float outTangent_)
        : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}

    bool Equals(const Keyframe& o) const {
        return MathDetail::SameFloat(time, o.time) && MathDetail::SameFloat(value, o.value) &&
               MathDetail::SameFloat(inTangent, o.inTangent) &&
               MathDetail::SameFloat(outTangent, o.outTangent);
    }
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are kept sorted by time.
    AnimationCurve(std::initializer_list<Keyframe> keys) { set_keys(std::vector<Keyframe>(keys)); }
    explicit AnimationCurve(std::vector<Keyframe> keys) { set_keys(std::move(keys)); }

    const std::vector<Keyframe>& keys() const { return _keys; }
    void set_keys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(_keys.size()); }
    // Throws IndexOutOfRangeException.
    const Keyframe& operator[](int index) const;

    // Index of the new key, or -1 when a key already sits at that time. Tangents are flat.
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    int AddKey(const Keyframe& key);
    // Replaces key index; returns its index after re-sorting. A time taken by another key keeps
    // the old time. Throws IndexOutOfRangeException.
    int MoveKey(int index, const Keyframe& key);
    void RemoveKey(int index);

    // 0 without keys. An infinite tangent holds the left key's value up to the next key.
    float Evaluate(float time) const;

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

private:
    void CheckIndex(int index) const;
    std::vector<Keyframe> _keys;
};

}  // namespace Engine
