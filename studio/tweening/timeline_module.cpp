/*
 * Fires each timeline event once per activation, when the tween's raw progress reaches its time.
 * Activate refills a private queue from the timeline, and OnUpdate removes events from it as they
 * fire.
 */
#include "studio/tweening/timeline_module.h"

#include "studio/tweening/tween.h"

namespace Tarnwick::Tweening::Runtime {

void EventDefinition::Describe(::Engine::TypeBuilder<EventDefinition>& t) {
    t.Field("time", &EventDefinition::time).Public();
    t.Field("response", &EventDefinition::response).Public();
}

EventDefinition::EventDefinition(float time_, std::function<void()> callback) : time(time_) {
    response->AddListener(::Engine::Delegate<void()>(std::move(callback)));
}

void Timeline::Describe(::Engine::TypeBuilder<Timeline>& t) {
    t.Field("_events", &Timeline::_events).SerializeField();
}

void TimelineModule::Describe(::Engine::TypeBuilder<TimelineModule>& t) {
    t.Implements<ITweenModule>();
    t.Field("_timeline", &TimelineModule::_timeline).SerializeField();
}

std::shared_ptr<TimelineModule> TimelineModule::Get(std::vector<EventDefinition> timelineEvents) {
    return Get(std::make_shared<Timeline>(std::move(timelineEvents)));
}

// The timeline is shared, not copied, but each module keeps its own queue.
std::shared_ptr<TimelineModule> TimelineModule::Get(std::shared_ptr<Timeline> timeline) {
    auto m = GetInstance();
    m->_timeline = std::move(timeline);
    return m;
}

void TimelineModule::Activate() {
    // Drops leftovers of an earlier run, so no event is queued twice. A null timeline leaves the
    // queue empty.
    _eventsQueue.clear();
    if (_timeline)
        for (const EventDefinition& e : *_timeline) _eventsQueue.push_back(e);
}

void TimelineModule::OnUpdate(float) {
    const float progress = Tween()->RawProgress();
    for (std::size_t i = _eventsQueue.size(); i-- > 0;) {
        if (_eventsQueue[i].time > progress) continue;
        // Holding the response lets the entry be erased before the callbacks run. With times 0.2,
        // 0.5 and 0.9 at progress 0.6, the event at 0.5 fires, then 0.2, and 0.9 stays queued.
        std::shared_ptr<::Engine::CallbackList<>> response = _eventsQueue[i].response;
        _eventsQueue.erase(_eventsQueue.begin() + static_cast<std::ptrdiff_t>(i));
        if (response) response->Invoke();
    }
}

}  // namespace Tarnwick::Tweening::Runtime
