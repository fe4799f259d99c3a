#include "engine/core/main_thread_queue.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/base/main_thread.h"
#include "engine/core/base/statics.h"
#include "engine/core/debug.h"

namespace Engine {
namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> pending;
};

Queue& Q() {
    static Queue* q = [] {
        auto* s = new Queue();
        Statics::Register([s] {
            std::vector<std::function<void()>> dropped;
            {
                std::lock_guard lock(s->mutex);
                dropped.swap(s->pending);
            }
        });
        return s;
    }();
    return *q;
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
