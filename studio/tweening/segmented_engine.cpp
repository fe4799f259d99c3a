/*
 * Spreads running tweens over segments so that one call updates only part of them. Push places a
 * tween in the first segment with room, and UpdateSegments visits the segments in turn, removing
 * one that has become empty. Stopped tweens stay in their segment until its next update.
 */
#include "studio/tweening/segmented_engine.h"

#include <algorithm>

#include "engine/core/time.h"
#include "studio/tweening/tweening_messages.h"
#include "studio/tweening/tweening_project_settings.h"
#include "studio/tweening/tweening_util.h"

namespace Tarnwick::Tweening::Runtime {

void SegmentedEngine::Describe(::Engine::TypeBuilder<SegmentedEngine>& t) {
    t.Implements<ITweenEngine>();
}

SegmentedEngine::Segment::Segment(int maxCapacity) : _maxCapacity(maxCapacity) {
    // A negative capacity would turn into a huge unsigned size and make reserve throw, so it is
    // raised to zero.
    _tweens.reserve(static_cast<std::size_t>(std::max(maxCapacity, 0)));
}

void SegmentedEngine::Segment::Add(std::shared_ptr<ITween> tween) {
    // Restarts the clock of an empty segment, so idle time is not charged to the newcomer. Last
    // updated at 2.0 and filled again at 10.0, an update at 10.1 passes 0.1, not 8.1.
    if (Empty()) _lastUpdatedTime = ::Engine::Time::time();
    tween->Update(0.0f, 0.0f);
    _tweens.push_back(std::move(tween));
}

void SegmentedEngine::Segment::Update() {
    const float now = ::Engine::Time::time();
    const float delta = now - _lastUpdatedTime;
    // Walking backwards means an erase shifts only entries already handled, and tweens appended by
    // callbacks wait for the next update.
    for (int i = Count() - 1; i >= 0; --i) {
        ITween* tween = _tweens[static_cast<std::size_t>(i)].get();
        if (tween->Stopped() || !tween->Pushed()) {
            // Not disposed here: its resources go when the tween object is destroyed.
            _tweens.erase(_tweens.begin() + i);
            continue;
        }
        // The segment's clock still moves on, so time spent paused is not made up on resuming.
        if (tween->Paused()) continue;
        tween->Update(delta, delta);
        if (tween->IsCompleted()) {
            // Taken out of the vector first, so the tween is alive but no longer listed while
            // Dispose runs.
            std::shared_ptr<ITween> done = std::move(_tweens[static_cast<std::size_t>(i)]);
            _tweens.erase(_tweens.begin() + i);
            done->Dispose();
        }
    }
    _lastUpdatedTime = now;
}

void SegmentedEngine::Segment::StopAll(bool invokeCallbacks) {
    const std::size_t count = _tweens.size();
    // The fixed count leaves out tweens added by callbacks, and the second bound guards against a
    // shrinking vector.
    for (std::size_t i = 0; i < count && i < _tweens.size(); ++i) {
        std::shared_ptr<ITween> tween = _tweens[i];
        tween->Stop(invokeCallbacks);
    }
}

int SegmentedEngine::RunningCount() const {
    int n = 0;
    for (const auto& s : _segments) n += s->Count();
    return n;
}

void SegmentedEngine::Init(int capacity) {
    // Counts segments, not tweens: capacity 4 with a segment size of 10 allows 40 tweens.
    _maxCapacity = capacity;
    _segments.clear();
    _segmentSize = TweeningProjectSettings::Current().SegmentSize;
}

bool SegmentedEngine::Push(std::shared_ptr<ITween> tween) {
    Segment* target = nullptr;
    for (const auto& s : _segments) {
        if (!s->Filled()) {
            target = s.get();
            break;
        }
    }
    if (!target) {
        if (static_cast<int>(_segments.size()) >= _maxCapacity) {
            TweeningUtil::Log(Messages::SegmentsCapacityExceeded, ::Engine::LogType::Error);
            return false;
        }
        _segments.push_back(std::make_unique<Segment>(_segmentSize));
        target = _segments.back().get();
    }
    target->Add(std::move(tween));
    return true;
}

void SegmentedEngine::StopAll(bool invokeCallbacks) {
    // The size is read at each step, so segments appended by callbacks are stopped too.
    for (std::size_t i = 0; i < _segments.size(); ++i) {
        Segment* segment = _segments[i].get();
        segment->StopAll(invokeCallbacks);
        segment->Update();
    }
}

void SegmentedEngine::UpdateSegments() {
    if (_segments.empty()) return;
    // Removing the last segment can leave the index past the end: with three segments, erasing
    // number 2 leaves 2, which becomes 1.
    _currentSegmentIndex = std::clamp(_currentSegmentIndex, 0, static_cast<int>(_segments.size()) - 1);
    Segment* segment = _segments[static_cast<std::size_t>(_currentSegmentIndex)].get();
    segment->Update();
    // The segment may have moved if a callback appended segments; find it again.
    if (segment->Empty()) {
        auto it = std::find_if(_segments.begin(), _segments.end(),
                               [segment](const auto& s) { return s.get() == segment; });
        // The index stays put, because the following segment slides into this place and advancing
        // would skip it.
        if (it != _segments.end()) _segments.erase(it);
        return;
    }
    ++_currentSegmentIndex;
    if (_currentSegmentIndex >= static_cast<int>(_segments.size())) _currentSegmentIndex = 0;
}

}  // namespace Tarnwick::Tweening::Runtime
