/*
 * Plays a list of tweens as one. Members come in through the constructor or Append; Push marks
 * them as pushed and gives only the sequence to an engine. Each Update then advances the current
 * member or, in parallel mode, all that have not stopped. When the deciding member has stopped,
 * the sequence stops itself and raises its completion event.
 */
#include "studio/tweening/tween_sequence.h"

#include <limits>

#include "engine/core/base/exceptions.h"
#include "studio/tweening/tween_engines.h"
#include "studio/tweening/tween_handle.h"
#include "studio/tweening/tween_sequence_handle.h"
#include "studio/tweening/tweening_messages.h"
#include "studio/tweening/tweening_util.h"

namespace Tarnwick::Tweening::Runtime {

TweenSequence::TweenSequence(std::vector<std::shared_ptr<Tween>> tweens, SequenceMode mode)
    : _mode(mode), _tweens(std::move(tweens)) {
    for (int i = 0; i < static_cast<int>(_tweens.size()); ++i) ApplyLongestRule(i);
}

TweenSequenceHandle TweenSequence::Create(const std::vector<TweenHandle>& tweens, SequenceMode mode) {
    std::vector<std::shared_ptr<Tween>> list;
    list.reserve(tweens.size());
    // Unlike Append, this leaves the callers' handles with their strong references.
    for (const TweenHandle& h : tweens) list.push_back(h.GetValue());
    return TweenSequenceHandle(std::make_shared<TweenSequence>(std::move(list), mode));
}

TweenSequenceHandle TweenSequence::Create(SequenceMode mode, const std::vector<TweenHandle>& tweens) {
    return Create(tweens, mode);
}

TweenSequenceHandle TweenSequence::Create(SequenceMode mode) {
    return TweenSequenceHandle(std::make_shared<TweenSequence>(std::vector<std::shared_ptr<Tween>>{}, mode));
}

// Keeps the index of the longest tween as members are added. The strict comparison leaves a tie to
// the earlier one: durations 0.5, 2 and 2 give index 1.
void TweenSequence::ApplyLongestRule(int index) {
    if (_longestTweenIndex == -1 || _tweens[static_cast<std::size_t>(index)]->MaxDuration() >
                                        _tweens[static_cast<std::size_t>(_longestTweenIndex)]->MaxDuration())
        _longestTweenIndex = index;
}

bool TweenSequence::IsCompleted() const {
    // Also guards the lines below, since an empty list has no back() and a longest index of -1.
    if (_tweens.empty()) return false;
    if (_mode == SequenceMode::Sequential) return _tweens.back()->IsCompleted();
    return _tweens[static_cast<std::size_t>(_longestTweenIndex)]->IsCompleted();
}

void TweenSequence::Append(TweenHandle& handle) {
    // A late append is only logged, while the misuses below throw. The list and the handle are
    // untouched in each case.
    if (_pushed) {
        TweeningUtil::Log(Messages::AppendAfterPush, ::Engine::LogType::Error);
        return;
    }
    if (!handle.strongReferenceExist())
        throw ::Engine::InvalidOperationException(Messages::StrongReferenceDisposed);
    std::shared_ptr<Tween> tween = handle.GetValue();
    if (tween->Pushed()) throw ::Engine::InvalidOperationException(Messages::TweenAlreadyPushed);
    _tweens.push_back(std::move(tween));
    ApplyLongestRule(static_cast<int>(_tweens.size()) - 1);
    // The sequence now holds the tween, and a second Append of this handle fails the
    // strong-reference check.
    handle.DisposeStrongReference();
}

void TweenSequence::Push(UpdateType updateType) {
    if (_pushed) throw ::Engine::InvalidOperationException(Messages::SequenceAlreadyPushed);
    if (_tweens.empty()) throw ::Engine::InvalidOperationException(Messages::SequenceWithoutTweens);
    // Set before the engine gets the sequence, because Update indexes with it and -1 would be out
    // of range.
    _currentTweenIndex = 0;
    for (auto& t : _tweens) t->set_Pushed(true);
    if (TweenEngines::GetEngine(updateType).Push(std::static_pointer_cast<TweenSequence>(shared_from_this())))
        _pushed = true;
    else
        for (auto& t : _tweens) t->set_Pushed(false);  // refused: the members stay free
}

void TweenSequence::Update(float scaledDelta, float unscaledDelta) {
    if (!_started) {
        _started = true;
        _startedEvent.Raise(*this);
    }
    bool finished = false;
    if (_mode == SequenceMode::Parallel) {
        for (std::size_t i = 0; i < _tweens.size(); ++i) {
            Tween& t = *_tweens[i];
            // Skipping stopped members keeps a short tween from being updated, and so completed,
            // again while longer ones run.
            if (!t.Stopped()) t.Update(scaledDelta, unscaledDelta);
        }
        // Checked after the loop, so a tween of equal length behind the longest one still gets
        // this update and completes normally.
        finished = _tweens[static_cast<std::size_t>(_longestTweenIndex)]->Stopped();
    } else {
        Tween& current = *_tweens[static_cast<std::size_t>(_currentTweenIndex)];
        // One member advances per update, and time past its end is dropped: with lengths 1 and 2,
        // a step of 1.5 ends the first and leaves the second at 0.
        current.Update(scaledDelta, unscaledDelta);
        if (current.Stopped()) {
            if (_currentTweenIndex + 1 < static_cast<int>(_tweens.size()))
                ++_currentTweenIndex;
            else
                finished = true;
        }
    }
    _updated.Raise(*this);
    // Last, so that listeners hear of the final update before the completion.
    if (finished) Stop(true);
}

void TweenSequence::SetPause(bool isPaused) {
    if (isPaused == _paused) return;
    _paused = isPaused;
    // The members are not told, so their own pause events stay silent.
    _pauseChanged.Raise(*this, isPaused);
}

void TweenSequence::Stop(bool invokeCallbacks) {
    if (_stopped) return;
    // Set before any callback runs, so a callback that calls Stop again returns at once and
    // completion is raised only once.
    _stopped = true;
    for (std::size_t i = 0; i < _tweens.size(); ++i) {
        Tween& t = *_tweens[i];
        if (!t.Stopped()) t.Stop(invokeCallbacks);
    }
    if (invokeCallbacks) _completed.Raise(*this);
}

void TweenSequence::ResetValues() {
    for (auto& t : _tweens) t->ResetValues();
}

void TweenSequence::Complete() {
    // Completes the members only; the sequence itself raises nothing here and is settled by a
    // later engine update.
    for (auto& t : _tweens) t->Complete();
}

void TweenSequence::Dispose() {
    for (auto& t : _tweens) t->Dispose();
}

}  // namespace Tarnwick::Tweening::Runtime
