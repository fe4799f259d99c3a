#pragma once
// Slot engines: a fixed-capacity slot array advanced in one phase of the engine loop. The three
// concrete engines differ only in their update type and in the phase that drives them.
#include <memory>
#include <vector>

#include "engine/core/script_behaviour.h"
#include "studio/tweening/tween_engine.h"

namespace Tarnwick::Tweening::Runtime {

class EngineBase : public ::Engine::ScriptBehaviour, public ITweenEngine {
    ENGINE_TYPE(EngineBase, ::Engine::ScriptBehaviour, "Tarnwick.Tweening.Runtime.EngineBase",
                "Tarnwick.Tweening.Runtime")

public:
    int RunningCount() const override { return static_cast<int>(_used.size()); }
    int MaxCount() const override { return _capacity; }
    void Init(int capacity) override;
    bool Push(std::shared_ptr<ITween> tween) override;
    void StopAll(bool invokeCallbacks) override;

    // One pass over the held tweens, last taken first.
    void UpdateTweens(float scaledDelta, float unscaledDelta);

private:
    void RemoveAt(int usedPosition);

    // A taken slot, with its tween's address next to it so a pass reads one array.
    struct Used {
        ITween* tween;
        int slot;
    };

    int _capacity = 0;
    std::vector<std::shared_ptr<ITween>> _tweens;  // owners, by slot
    std::vector<int> _freeIndexes;                 // a stack: back is the top
    std::vector<Used> _used;                       // in the order taken
};

class PerFrameEngine final : public EngineBase {
    ENGINE_TYPE_PLAIN(PerFrameEngine, EngineBase, "Tarnwick.Tweening.Runtime.PerFrameEngine",
                      "Tarnwick.Tweening.Runtime")

public:
    UpdateType updateType() const override { return UpdateType::PerFrame; }

private:
    void Update() override;
};

class PhysicsStepEngine final : public EngineBase {
    ENGINE_TYPE_PLAIN(PhysicsStepEngine, EngineBase, "Tarnwick.Tweening.Runtime.PhysicsStepEngine",
                      "Tarnwick.Tweening.Runtime")

public:
    UpdateType updateType() const override { return UpdateType::PhysicsStep; }

private:
    void FixedUpdate() override;
};

class LateFrameEngine final : public EngineBase {
    ENGINE_TYPE_PLAIN(LateFrameEngine, EngineBase, "Tarnwick.Tweening.Runtime.LateFrameEngine",
                      "Tarnwick.Tweening.Runtime")

public:
    UpdateType updateType() const override { return UpdateType::LateFrame; }

private:
    void LateUpdate() override;
};

}  // namespace Tarnwick::Tweening::Runtime
