#pragma once
// AnimationClip: an asset of curves, one per node path and property, and of timed events.
//   path      a node below the animated object ("" is the object itself; "a/b" as Transform::Find)
//   property  localPosition.x|y|z, localEulerAngles.x|y|z (degrees) or localScale.x|y|z
// SampleAnimation poses the object at a time: each animated node takes the curves' values at that
// time (clamped to 0..length); components without a curve keep their value. Missing nodes are
// skipped. Sampling is deterministic: the same clip, time and starting pose give the same pose.
// Events fire when the animator's pass crosses their time (see Animator).
#include <string>
#include <vector>

#include "engine/core/config_asset.h"
#include "engine/core/curve_types.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/type.h"

namespace Engine {

struct AnimationEvent {
    ENGINE_RECORD(AnimationEvent, void, "Engine.AnimationEvent", "Engine")
    float time = 0.0f;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
};

struct AnimationCurveBinding {
    ENGINE_RECORD(AnimationCurveBinding, void, "Engine.AnimationCurveBinding", "Engine")
    std::string path;
    std::string property;
    AnimationCurve curve;
};

class AnimationClip : public ConfigAsset {
    ENGINE_TYPE(AnimationClip, ConfigAsset, "Engine.AnimationClip", "Engine")

public:
    float length = 1.0f;
    bool loop = true;
    std::vector<AnimationCurveBinding> curves;
    std::vector<AnimationEvent> events;

    void SampleAnimation(GameObject& root, float time) const;
    // Events with time in (from, to], in time order; a looping clip wraps (to may exceed length).
    std::vector<const AnimationEvent*> EventsBetween(float from, float to) const;
};

// Receives the events of the clips an animator on its object plays, by function name; returns
// whether it knew the name.
class IAnimationEventReceiver {
    ENGINE_INTERFACE(IAnimationEventReceiver, "Engine.IAnimationEventReceiver", "Engine")

public:
    virtual ~IAnimationEventReceiver() = default;
    virtual bool ReceiveAnimationEvent(const AnimationEvent& animationEvent) = 0;
};

}  // namespace Engine
