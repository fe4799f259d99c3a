#pragma once
// TimelineModule: raises designer events at points of its tween's raw progress. Each activation
// queues the timeline's events; an update raises and drops every queued event whose time has been
// reached, walking the queue from its end.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/callback_list.h"
#include "studio/tweening/tween_module.h"

namespace Tarnwick::Tweening::Runtime {

struct EventDefinition {
    ENGINE_RECORD(EventDefinition, void, "Tarnwick.Tweening.Runtime.TimelineModule+EventDefinition",
                  "Tarnwick.Tweening.Runtime")

    EventDefinition() = default;
    // A new event holding the callback.
    EventDefinition(float time, std::function<void()> callback);

    float time = 0.0f;  // raw progress in [0, 1]
    std::shared_ptr<::Engine::CallbackList<>> response = std::make_shared<::Engine::CallbackList<>>();
};

class Timeline {
    ENGINE_RECORD(Timeline, void, "Tarnwick.Tweening.Runtime.TimelineModule+Timeline",
                  "Tarnwick.Tweening.Runtime")

public:
    Timeline() = default;
    explicit Timeline(std::vector<EventDefinition> events) : _events(std::move(events)) {}

    auto begin() const { return _events.begin(); }
    auto end() const { return _events.end(); }
    const std::vector<EventDefinition>& Events() const { return _events; }

private:
    std::vector<EventDefinition> _events;
};

class TimelineModule final : public TweenModule<TimelineModule> {
    ENGINE_RECORD_POLY(TimelineModule, void, "Tarnwick.Tweening.Runtime.TimelineModule",
                       "Tarnwick.Tweening.Runtime")

public:
    TimelineModule() : _timeline(std::make_shared<Timeline>()) {}

    static std::shared_ptr<TimelineModule> Get(std::vector<EventDefinition> timelineEvents);
    static std::shared_ptr<TimelineModule> Get(std::shared_ptr<Timeline> timeline);

    bool RelativeValues() const override { return false; }
    void Activate() override;
    // Reads the tween's raw progress; the eased progress is ignored.
    void OnUpdate(float tweenProgress) override;
    // The copy shares the timeline.
    void CopyValuesTo(TimelineModule& to) const override { to._timeline = _timeline; }

private:
    std::shared_ptr<Timeline> _timeline;
    std::vector<EventDefinition> _eventsQueue;
};

}  // namespace Tarnwick::Tweening::Runtime
