/*
 * Samples keyed curves onto a tree of transforms and finds the events that a stretch of playback
 * passes. Sampling first gathers curve values per node path, then writes each node once, leaving
 * axes without a curve as they were. Event lookup is separate and changes nothing, so the caller
 * drives both with its own times. The Describe functions expose the fields of the clip, its
 * bindings and its events by name.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/transform.h"

namespace Engine {

void AnimationEvent::Describe(TypeBuilder<AnimationEvent>& t) {
    t.Field("time", &AnimationEvent::time).Public();
    t.Field("functionName", &AnimationEvent::functionName).Public();
    t.Field("stringParameter", &AnimationEvent::stringParameter).Public();
    t.Field("floatParameter", &AnimationEvent::floatParameter).Public();
    t.Field("intParameter", &AnimationEvent::intParameter).Public();
}

void AnimationCurveBinding::Describe(TypeBuilder<AnimationCurveBinding>& t) {
    t.Field("path", &AnimationCurveBinding::path).Public();
    t.Field("property", &AnimationCurveBinding::property).Public();
    t.Field("curve", &AnimationCurveBinding::curve).Public();
}

void AnimationClip::Describe(TypeBuilder<AnimationClip>& t) {
    t.Field("length", &AnimationClip::length).Public();
    t.Field("loop", &AnimationClip::loop).Public();
    t.Field("curves", &AnimationClip::curves).Public();
    t.Field("events", &AnimationClip::events).Public();
}

namespace {
// The order is used as an index into NodePose and into the current and next arrays of
// SampleAnimation, so all of them must change together.
enum class Channel { Position, Euler, Scale };
// has tells an axis keyed to 0 from an axis with no curve.
struct NodePose {
    bool has[3][3] = {};
    float value[3][3] = {};
};
// Splits "localPosition.y" into Position and axis 1. Exactly one character from x to z must follow
// the last dot. The outputs mean something only when the result is true, since axis may be set
// before the name is rejected.
bool ParseProperty(const std::string& property, Channel& channel, int& axis) {
    const auto dot = property.rfind('.');
    if (dot == std::string::npos || dot + 2 != property.size()) return false;
    const std::string name = property.substr(0, dot);
    const char c = property[dot + 1];
    if (c < 'x' || c > 'z') return false;
    axis = c - 'x';
    if (name == "localPosition")
        channel = Channel::Position;
    else if (name == "localEulerAngles")
        channel = Channel::Euler;
    else if (name == "localScale")
        channel = Channel::Scale;
    else
        return false;
    return true;
}
}  // namespace

void AnimationClip::SampleAnimation(GameObject& root, float time) const {
    // A time past the end holds the last pose, and loop is not consulted. The inner max keeps the
    // upper bound from falling below 0, which clamp does not allow.
    const float at = std::isfinite(time) ? std::clamp(time, 0.0f, std::max(length, 0.0f)) : 0.0f;
    std::map<std::string, NodePose> poses;  // by path, so nodes are posed in a fixed order
    for (const AnimationCurveBinding& binding : curves) {
        Channel channel;
        int axis = 0;
        if (!ParseProperty(binding.property, channel, axis)) continue;
        NodePose& pose = poses[binding.path];
        pose.has[static_cast<int>(channel)][axis] = true;
        // If two bindings name the same path and property, the later one wins.
        pose.value[static_cast<int>(channel)][axis] = binding.curve.Evaluate(at);
    }
    for (const auto& [path, pose] : poses) {
        Ref<Transform> node = path.empty() ? root.transform() : root.transform()->Find(path);
        if (!node) continue;
        const Vector3 current[3] = {node->localPosition(), node->localEulerAngles(), node->localScale()};
        Vector3 next[3];
        bool any[3] = {};
        for (int c = 0; c < 3; ++c) {
            float v[3] = {current[c].x, current[c].y, current[c].z};
            for (int a = 0; a < 3; ++a)
                if (pose.has[c][a]) {
                    v[a] = pose.value[c][a];
                    any[c] = true;
                }
            next[c] = Vector3(v[0], v[1], v[2]);
        }
        // Channels without a curve are not written back, so their setters are not called.
        if (any[0]) node->set_localPosition(next[0]);
        if (any[1]) node->set_localEulerAngles(next[1]);
        if (any[2]) node->set_localScale(next[2]);
    }
}

// The interval excludes from and includes to, so back-to-back calls report an event on the
// boundary once. The pointers refer into events and stay valid only while that list is unchanged.
std::vector<const AnimationEvent*> AnimationClip::EventsBetween(float from, float to) const {
    std::vector<const AnimationEvent*> out;
    // Written as a negation so that NaN also returns an empty list.
    if (!(to > from) || events.empty()) return out;
    std::vector<const AnimationEvent*> sorted;
    for (const AnimationEvent& e : events) sorted.push_back(&e);
    // Events at the same time keep their order in the list.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const AnimationEvent* a, const AnimationEvent* b) { return a->time < b->time; });
    // A length of 0 must leave here, because the code below divides by it.
    if (!loop || length <= 0.0f) {
        for (const AnimationEvent* e : sorted)
            if (e->time > from && e->time <= to) out.push_back(e);
        return out;
    }
    // Walk the loops the interval covers.
    double cycle = std::floor(static_cast<double>(from) / length);
    // With length 2, an event at 0.5 and the interval 1.5 to 4.5, cycle 0 gives 0.5, which is too
    // early. Cycles 1 and 2 give 2.5 and 4.5, so the event is returned twice. Cycle 3 starts at 6
    // and ends the walk.
    while (cycle * length <= to) {
        for (const AnimationEvent* e : sorted) {
            const double t = cycle * length + e->time;
            if (t > from && t <= to) out.push_back(e);
        }
        cycle += 1.0;
    }
    return out;
}

}  // namespace Engine
