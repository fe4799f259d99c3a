#pragma once
// Multicast delegates with the platform's semantics, in three views of one list:
//  - EventSink<Args...>: what subscribers see; Add and Remove only.
//  - Event<Args...>: the raisable list, for private members, locals and statics kept in a .cpp; its owner
//    hands out EventSink& to others.
//  - OwnedEvent<Owner, Args...>: a public member that only Owner raises and clears, as a C# event.
// Semantics:
//  - Add and Remove are atomic: copy-on-write list swapped with compare-and-swap.
//  - Raise walks a snapshot: handlers added during a raise run from the next one, removed ones
//    still run in this one. Raises may nest.
//  - Duplicates are allowed; Remove(delegate) drops the last equal entry, no-op when absent.
//  - A throwing handler stops the raise and the exception reaches the raiser.
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/base/delegate.h"

namespace Engine {

using EventToken = std::uint64_t;

namespace Testing {
struct EventAccess;
}

namespace detail {
inline EventToken NextEventToken() {
    static std::atomic<EventToken> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace detail

template <class... Args>
class EventSink {
public:
    using Handler = Delegate<void(Args...)>;
    struct Entry {
        EventToken token;
        Handler handler;
    };
    using List = std::vector<Entry>;
    using Token = EventToken;

    EventSink(const EventSink&) = delete;
    EventSink& operator=(const EventSink&) = delete;

    EventToken Add(Handler handler) {
        EventToken token = detail::NextEventToken();
        Update([&](List& l) {
            l.push_back(Entry{token, handler});
            return true;
        });
        return token;
    }
    template <class C, class M>
    EventToken Add(C* target, M method) {
        return Add(Handler::Of(target, method));
    }

    // Drops the last entry equal to handler; false when none matches.
    bool Remove(const Handler& handler) {
        return Update([&](List& l) {
            for (auto it = l.rbegin(); it != l.rend(); ++it) {
                if (it->handler == handler) {
                    l.erase(std::next(it).base());
                    return true;
                }
            }
            return false;
        });
    }
    template <class C, class M>
    bool Remove(C* target, M method) {
        return Remove(Handler::Of(target, method));
    }
    bool Remove(EventToken token) {
        return Update([&](List& l) {
            for (auto it = l.begin(); it != l.end(); ++it) {
                if (it->token == token) {
                    l.erase(it);
                    return true;
                }
            }
            return false;
        });
    }

    EventToken operator+=(Handler handler) { return Add(std::move(handler)); }
    EventSink& operator-=(const Handler& handler) {
        Remove(handler);
        return *this;
    }
    EventSink& operator-=(EventToken token) {
        Remove(token);
        return *this;
    }

    bool IsEmpty() const { return Count() == 0; }
    std::size_t Count() const {
        auto s = _list.load();
        return s ? s->size() : 0;
    }

protected:
    friend struct Testing::EventAccess;
    EventSink() = default;
    ~EventSink() = default;

    void Clear() { _list.store(nullptr); }

    template <class... CallArgs>
    void Raise(CallArgs&&... args) const {
        auto snapshot = _list.load();
        if (!snapshot) return;
        for (const Entry& e : *snapshot) e.handler(args...);
    }
    template <class... CallArgs>
    void operator()(CallArgs&&... args) const {
        Raise(std::forward<CallArgs>(args)...);
    }

    // One-shot events: raise the current list, then clear it; handlers added during the raise never run.
    template <class... CallArgs>
    void RaiseThenClear(CallArgs&&... args) {
        auto snapshot = _list.load();
        if (!snapshot) return;
        try {
            for (const Entry& e : *snapshot) e.handler(args...);
        } catch (...) {
            Clear();
            throw;
        }
        Clear();
    }

    // A callable copy of the list as it stands.
    std::shared_ptr<const List> Snapshot() const {
        auto s = _list.load();
        return s ? s : std::make_shared<const List>();
    }

private:
    template <class F>
    bool Update(F&& change) {
        auto current = _list.load();
        for (;;) {
            auto next = current ? std::make_shared<List>(*current) : std::make_shared<List>();
            if (!change(*next)) return false;
            std::shared_ptr<const List> desired = next->empty() ? nullptr : std::shared_ptr<const List>(next);
            if (_list.compare_exchange_weak(current, desired)) return true;
        }
    }

    std::atomic<std::shared_ptr<const List>> _list;
};

// The raisable list: whoever holds it raises; hand out EventSink& to subscribers.
template <class... Args>
class Event : public EventSink<Args...> {
public:
    Event() = default;
    using EventSink<Args...>::Clear;
    using EventSink<Args...>::Raise;
    using EventSink<Args...>::operator();
    using EventSink<Args...>::RaiseThenClear;
    using EventSink<Args...>::Snapshot;
};

// A public member event: anyone adds and removes, only Owner raises and clears.
template <class Owner, class... Args>
class OwnedEvent : public EventSink<Args...> {
public:
    OwnedEvent() = default;

private:
    friend Owner;
};

// Removes its token from an event when it ends or is reset: for subscriptions made on enable.
class Subscription {
public:
    Subscription() = default;
    template <class... Args>
    Subscription(EventSink<Args...>& e, EventToken token) : _remove([&e, token] { e.Remove(token); }) {}
    Subscription(Subscription&& o) noexcept : _remove(std::move(o._remove)) { o._remove = nullptr; }
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Reset();
            _remove = std::move(o._remove);
            o._remove = nullptr;
        }
        return *this;
    }
    ~Subscription() { Reset(); }
    void Reset() {
        if (_remove) {
            auto r = std::move(_remove);
            _remove = nullptr;
            r();
        }
    }
    bool Active() const { return static_cast<bool>(_remove); }

private:
    std::function<void()> _remove;
};

}  // namespace Engine
