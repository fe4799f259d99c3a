/*
 * Holds the main thread's id in an atomic, which starts as whichever thread first touches it until
 * MarkMainThread overwrites it.
 */
#include "engine/core/base/main_thread.h"

#include <atomic>
#include <thread>

namespace Engine {
namespace {
std::atomic<std::thread::id>& MainId() {
    static std::atomic<std::thread::id> id{std::this_thread::get_id()};
    return id;
}
}  // namespace
void MainThreadId::MarkMainThread() {
    MainId().store(std::this_thread::get_id());
}
bool MainThreadId::IsMainThread() {
    return MainId().load() == std::this_thread::get_id();
}
}  // namespace Engine
