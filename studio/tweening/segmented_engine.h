#pragma once
// SegmentedEngine: groups tweens into segments of a fixed size and advances one segment per frame,
// by all the scaled game time since that segment's previous update.
#include <memory>
#include <vector>

#include "engine/core/script_behaviour.h"
#include "studio/tweening/tween_engine.h"

namespace Tarnwick::Tweening::Runtime {

class SegmentedEngine final : public ::Engine::ScriptBehaviour, public ITweenEngine {
    ENGINE_TYPE(SegmentedEngine, ::Engine::ScriptBehaviour, "Tarnwick.Tweening.Runtime.SegmentedEngine",
                "Tarnwick.Tweening.Runtime")

public:
    class Segment {
    public:
        explicit Segment(int maxCapacity);
        bool Empty() const { return _tweens.empty(); }
        int Count() const { return static_cast<int>(_tweens.size()); }
        bool Filled() const { return Count() >= _maxCapacity; }

        // Reads the clock, updates the held tweens (last first) and drops finished ones.
        void Update();
        void Add(std::shared_ptr<ITween> tween);
        void StopAll(bool invokeCallbacks);

    private:
        int _maxCapacity;
        float _lastUpdatedTime = 0.0f;
        std::vector<std::shared_ptr<ITween>> _tweens;
    };

    UpdateType updateType() const override { return UpdateType::Segmented; }
    int RunningCount() const override;
    int MaxCount() const override { return _segmentSize * _maxCapacity; }
    void Init(int capacity) override;
    bool Push(std::shared_ptr<ITween> tween) override;
    void StopAll(bool invokeCallbacks) override;

    // One frame's work: the current segment is updated.
    void UpdateSegments();
    int SegmentCount() const { return static_cast<int>(_segments.size()); }
    int CurrentSegmentIndex() const { return _currentSegmentIndex; }

private:
    void Update() override { UpdateSegments(); }

    int _segmentSize = 0;
    int _maxCapacity = 0;
    int _currentSegmentIndex = 0;
    std::vector<std::unique_ptr<Segment>> _segments;
};

}  // namespace Tarnwick::Tweening::Runtime
