/*
 * Keeps each opened address in one shared list under a lock, then raises an event with it; a
 * statics reset clears both.
 */
#include "engine/core/url_opener.h"

#include <mutex>

#include "engine/core/base/tagged_static.h"

namespace Engine {

namespace {
struct Opened {
    std::mutex mutex;
    std::vector<std::string> urls;
    Event<const std::string&> event;
};
struct StateTag;
Opened& State() {
    return TaggedStatic<Opened, StateTag>([](Opened& s) {
        std::lock_guard lock(s.mutex);
        s.urls.clear();
        s.event.Clear();
    });
}
}  // namespace

void UrlOpener::Open(std::string_view url) {
    auto& s = State();
    const std::string text(url);
    {
        std::lock_guard lock(s.mutex);
        s.urls.push_back(text);
    }
    // Raised after the lock is released, so a handler can call OpenedUrls() without blocking on
    // the mutex this thread would still hold.
    s.event.Raise(text);
}

std::vector<std::string> UrlOpener::OpenedUrls() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.urls;
}

EventSink<const std::string&>& UrlOpener::Opened() {
    return State().event;
}

}  // namespace Engine
