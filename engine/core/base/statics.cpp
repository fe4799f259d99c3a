/*
 * Collects reset callbacks under a mutex and replays them in reverse, so later statics reset
 * before those they may build on.
 */
#include "engine/core/base/statics.h"

#include <mutex>
#include <vector>

namespace Engine {
namespace {
struct Registry {
    std::mutex mutex;
    std::vector<std::function<void()>> resets;
};
// Never freed: statics may be reset or used during shutdown.
Registry& GetRegistry() {
    static Registry* r = new Registry();
    return *r;
}
}  // namespace

void Statics::Register(std::function<void()> reset) {
    auto& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    r.resets.push_back(std::move(reset));
}

void Statics::ResetAll() {
    auto& r = GetRegistry();
    std::vector<std::function<void()>> copy;
    {
        // Copying lets callbacks run unlocked: a reset that calls Register would otherwise
        // deadlock.
        std::lock_guard lock(r.mutex);
        copy = r.resets;
    }
    for (auto it = copy.rbegin(); it != copy.rend(); ++it) (*it)();
}

}  // namespace Engine
