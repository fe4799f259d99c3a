#pragma once
// EventsHub: runs designer-set responses when model events fire. While the hub is enabled, each
// entry's response is subscribed to the argument-less Invoked of every event it lists (in entry
// order, then event order; an event listed twice runs the response twice). Disabling removes every
// one of those subscriptions from the member it was made on. An event without a member fails the
// enabling with a NullReferenceException; the entries and events after it stay unsubscribed.
#include <vector>

#include "engine/core/base/event.h"
#include "engine/core/callback_list.h"
#include "engine/core/ref.h"
#include "engine/core/script_behaviour.h"
#include "studio/mvvm/data_model_event.h"
#include "studio/mvvm/event_reference.h"

namespace Tarnwick::MVVM::Runtime {

class EventsHub : public ::Engine::ScriptBehaviour {
    ENGINE_TYPE(EventsHub, ::Engine::ScriptBehaviour, "Tarnwick.MVVM.Runtime.EventsHub",
                "Tarnwick.MVVM.Runtime")

public:
    struct Entry {
        ENGINE_RECORD(Entry, void, "Tarnwick.MVVM.Runtime.EventsHub+Entry", "Tarnwick.MVVM.Runtime")
        std::vector<Event<>> events;
        ::Engine::CallbackList<> response;

        // Runs every designer-set target of the response, in order.
        void Invoke() const { response.Invoke(); }
    };

    std::vector<Entry>& Entries() { return _entries; }

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Subscription {
        ::Engine::Ref<DataModelEvent<>> member;
        ::Engine::EventToken token;
    };
    void Unsubscribe();

    std::vector<Entry> _entries;
    std::vector<Subscription> _subscriptions;
};

}  // namespace Tarnwick::MVVM::Runtime
