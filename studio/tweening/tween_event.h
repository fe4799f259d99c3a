#pragma once
// TweenEvent<Args...>: the multicast callback list of tweens and sequences. Main thread only, so it
// needs no atomics on the per-frame path: a raise of an empty list is one pointer test.
// Semantics as the engine's events: a raise walks a snapshot (handlers added during a raise run
// from the next one), duplicates are allowed, Remove(handler) drops the last equal entry.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/base/delegate.h"

namespace Tarnwick::Tweening::Runtime {

using TweenEventToken = std::uint64_t;

namespace detail {
TweenEventToken NextTweenEventToken();
}

template <class... Args>
class TweenEvent {
public:
    using Handler = ::Engine::Delegate<void(Args...)>;
    struct Entry {
        TweenEventToken token;
        Handler handler;
    };

    TweenEvent() = default;
    TweenEvent(const TweenEvent&) = delete;
    TweenEvent& operator=(const TweenEvent&) = delete;

    TweenEventToken Add(Handler handler) {
        auto next =
            _list ? std::make_shared<std::vector<Entry>>(*_list) : std::make_shared<std::vector<Entry>>();
        TweenEventToken token = detail::NextTweenEventToken();
        next->push_back(Entry{token, std::move(handler)});
        _list = std::move(next);
        return token;
    }
    TweenEventToken operator+=(Handler handler) { return Add(std::move(handler)); }

    bool Remove(const Handler& handler) {
        if (!_list) return false;
        for (std::size_t i = _list->size(); i-- > 0;)
            if ((*_list)[i].handler == handler) return RemoveAt(i);
        return false;
    }
    bool Remove(TweenEventToken token) {
        if (!_list) return false;
        for (std::size_t i = 0; i < _list->size(); ++i)
            if ((*_list)[i].token == token) return RemoveAt(i);
        return false;
    }

    bool IsEmpty() const { return !_list; }
    void Clear() { _list.reset(); }

    template <class... CallArgs>
    void Raise(CallArgs&&... args) const {
        if (_list) [[unlikely]]
            RaiseList(args...);
    }

private:
    // Out of line, so the per-frame callers stay small when their lists are empty.
    template <class... CallArgs>
    [[gnu::noinline]] void RaiseList(CallArgs&... args) const {
        std::shared_ptr<const std::vector<Entry>> snapshot = _list;
        for (const Entry& e : *snapshot) e.handler(args...);
    }

    bool RemoveAt(std::size_t i) {
        auto next = std::make_shared<std::vector<Entry>>(*_list);
        next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
        if (next->empty())
            _list.reset();
        else
            _list = std::move(next);
        return true;
    }

    std::shared_ptr<const std::vector<Entry>> _list;
};

}  // namespace Tarnwick::Tweening::Runtime
