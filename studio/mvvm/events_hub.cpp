/*
 * Turns the entries' event lists into live subscriptions and records the member and token of each,
 * so that Unsubscribe can undo them. Handlers hold an entry's index, not its address, and look the
 * entry up at each raise.
 */
#include "studio/mvvm/events_hub.h"

namespace Tarnwick::MVVM::Runtime {

using ::Engine::Ref;

void EventsHub::Describe(::Engine::TypeBuilder<EventsHub>& t) {
    t.Field("_entries", &EventsHub::_entries).SerializeField();
}

void EventsHub::Entry::Describe(::Engine::TypeBuilder<Entry>& t) {
    t.Field("events", &Entry::events).Public();
    t.Field("response", &Entry::response).Public();
}

void EventsHub::OnEnable() {
    // Starts from an empty record, so a repeated enabling cannot double the handlers.
    Unsubscribe();
    const Ref<EventsHub> self(this);
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        for (Event<>& event : _entries[i].events) {
            // Throws for an event without a member, before anything is recorded for it.
            const ::Engine::EventToken token = event.Invoked().Add([self, i] {
                EventsHub* hub = self.Get();
                if (hub && i < hub->_entries.size()) hub->_entries[i].Invoke();
            });
            // Keeps the member itself, since the event's reference may point elsewhere by the time
            // the hub is disabled.
            _subscriptions.push_back({::Engine::RefCast<DataModelEvent<>>(event.Reference()), token});
        }
    }
}

void EventsHub::OnDisable() {
    Unsubscribe();
}

void EventsHub::Unsubscribe() {
    for (const Subscription& s : _subscriptions)
        if (DataModelEvent<>* member = s.member.Get()) member->Invoked().Remove(s.token);
    _subscriptions.clear();
}

}  // namespace Tarnwick::MVVM::Runtime
