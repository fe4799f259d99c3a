/*
 * Holds tween descriptions as plain data; playing and building are left to the runners. A runner
 * fills its module caches from these descriptions when it initializes, and reads their timing
 * through the const accessors at each build.
 */
#pragma once
// Tween assets: TweenObject (one inline tween) and TweenSequenceObject (several, with a mode),
// shared by any number of runners.
#include <vector>

#include "engine/core/config_asset.h"
#include "studio/tweening/inline_tween.h"
#include "studio/tweening/tween_sequence.h"

namespace Tarnwick::Tweening::Runtime {

class TweenObject : public ::Engine::ConfigAsset {
    ENGINE_TYPE(TweenObject, ::Engine::ConfigAsset, "Tarnwick.Tweening.Runtime.TweenObject",
                "Tarnwick.Tweening.Runtime")

public:
    const InlineTween& inlineTween() const { return _inlineTween; }
    // Taken by value and moved in, so a caller that passes a temporary pays for no copy.
    void set_inlineTween(InlineTween value) { _inlineTween = std::move(value); }

private:
    InlineTween _inlineTween = InlineTween::Default();
};

class TweenSequenceObject : public ::Engine::ConfigAsset {
    ENGINE_TYPE(TweenSequenceObject, ::Engine::ConfigAsset, "Tarnwick.Tweening.Runtime.TweenSequenceObject",
                "Tarnwick.Tweening.Runtime")

public:
    SequenceMode sequenceMode() const { return _sequenceMode; }
    void set_sequenceMode(SequenceMode value) { _sequenceMode = value; }
    const std::vector<InlineTween>& inlineTweens() const { return _inlineTweens; }
    void set_inlineTweens(std::vector<InlineTween> value) { _inlineTweens = std::move(value); }

private:
    // A new asset plays its tweens in order, unlike the sequence runner's own mode, which starts
    // as Parallel.
    SequenceMode _sequenceMode = SequenceMode::Sequential;
    std::vector<InlineTween> _inlineTweens = InlineTween::DefaultArray();
};

}  // namespace Tarnwick::Tweening::Runtime
