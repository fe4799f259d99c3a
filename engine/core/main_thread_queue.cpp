/*
 * Holds actions posted from any thread in one mutex-guarded vector until the main thread drains
 * it. Draining swaps the vector out under the lock and runs the actions after releasing it, so an
 * action can post again without deadlocking, and what it posts waits for the next drain.
 */
#include "engine/core/main_thread_queue.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/base/main_thread.h"
#include "engine/core/base/tagged_static.h"
#include "engine/core/debug.h"

namespace Engine {
namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> pending;
};

struct QueueTag;
Queue& Q() {
    return TaggedStatic<Queue, QueueTag>([](Queue& s) {
        // Declared outside the locked scope so the captures are destroyed after the unlock; a
        // destructor that posts would otherwise lock the mutex twice.
        std::vector<std::function<void()>> dropped;
        {
            std::lock_guard lock(s.mutex);
            dropped.swap(s.pending);
        }
    });
}

}  // namespace

void MainThread::Post(std::function<void()> action) {
    if (!action) return;
    auto& q = Q();
    std::lock_guard lock(q.mutex);
    q.pending.push_back(std::move(action));
}

bool MainThread::IsMainThread() {
    return MainThreadId::IsMainThread();
}

bool MainThread::HasPending() {
    auto& q = Q();
    std::lock_guard lock(q.mutex);
    return !q.pending.empty();
}

void MainThread::RunPending() {
    auto& q = Q();
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(q.mutex);
        if (q.pending.empty()) return;
        batch.swap(q.pending);
    }
    for (auto& action : batch) Debug::Guarded(action);
}

}  // namespace Engine
