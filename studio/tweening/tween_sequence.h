/*
 * Declares the sequence as an ITween, so that a runner can play it through the same interface as a
 * single tween. Tweens can be appended until a push succeeds; after that the list is fixed. The
 * current index drives sequential play and the longest index decides the end of parallel play.
 */
#pragma once
// TweenSequence: runs its tweens one after another or all together, as one ITween. The member
// tweens are not pushed into any engine; the sequence advances them itself.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/enum_type.h"
#include "studio/tweening/tween.h"

namespace Tarnwick::Tweening::Runtime {

// Only declared, because the sequence handle's header includes this one. Code that calls Create
// needs the full handle types.
class TweenHandle;
class TweenSequenceHandle;

enum class SequenceMode : std::int32_t { Sequential = 0, Parallel = 1 };
ENGINE_ENUM(SequenceMode, "Tarnwick.Tweening.Runtime.SequenceMode", "Tarnwick.Tweening.Runtime", Sequential,
            Parallel)

class TweenSequence final : public ITween {
public:
    // The order given is the play order. Pointers must not be null, since the constructor compares
    // durations.
    explicit TweenSequence(std::vector<std::shared_ptr<Tween>> tweens,
                           SequenceMode mode = SequenceMode::Sequential);

    static TweenSequenceHandle Create(const std::vector<TweenHandle>& tweens,
                                      SequenceMode mode = SequenceMode::Sequential);
    static TweenSequenceHandle Create(SequenceMode mode, const std::vector<TweenHandle>& tweens);
    // The result needs at least one Append before Push, which throws on an empty sequence.
    static TweenSequenceHandle Create(SequenceMode mode = SequenceMode::Sequential);

    TweenCallbackEvent& Started() override { return _startedEvent; }
    TweenCallbackEvent& Completed() override { return _completed; }
    TweenCallbackEvent& Updated() override { return _updated; }
    PauseChangedEvent& PauseChanged() { return _pauseChanged; }
    bool IsCompleted() const override;
    void Update(float scaledDelta, float unscaledDelta) override;
    void SetPause(bool isPaused) override;
    // With true, members that have not stopped are stopped with their callbacks too, before
    // Completed is raised.
    void Stop(bool invokeCallbacks = false) override;
    void ResetValues() override;
    void Complete() override;
    void Push(UpdateType updateType) override;
    void Dispose() override;

    // Checks first: a refused append leaves the sequence and the handle unchanged.
    void Append(TweenHandle& handle);

    SequenceMode Mode() const { return _mode; }
    const std::vector<std::shared_ptr<Tween>>& Tweens() const { return _tweens; }
    int CurrentTweenIndex() const { return _currentTweenIndex; }
    int LongestTweenIndex() const { return _longestTweenIndex; }

private:
    void ApplyLongestRule(int index);

    SequenceMode _mode;
    std::vector<std::shared_ptr<Tween>> _tweens;
    // Stays -1 until Push gets past its checks, then 0; only sequential play moves it further.
    int _currentTweenIndex = -1;
    // Stays -1 while the list is empty and is a valid index from the first member on.
    int _longestTweenIndex = -1;
    bool _started = false;
    TweenCallbackEvent _startedEvent;
    TweenCallbackEvent _updated;
    PauseChangedEvent _pauseChanged;
    TweenCallbackEvent _completed;
};

}  // namespace Tarnwick::Tweening::Runtime
