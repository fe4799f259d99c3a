/*
 * Keeps a mutex-guarded map from name to failure reason. A failed write adds or replaces its
 * entry, a later success erases it, and the listing returns formatted copies that stay valid after
 * the lock is released.
 */
#include "engine/storage/save_status.h"

#include <map>
#include <mutex>

#include "engine/core/base/statics.h"

namespace Engine {
namespace {

struct State {
    std::mutex mutex;
    std::map<std::string, std::string> failures;
    void Reset() {
        std::lock_guard lock(mutex);
        failures.clear();
    }
};

State& S() {
    return Statics::Instance<State>();
}

}  // namespace

void SaveStatus::Failed(const std::string& name, const std::string& reason) {
    std::lock_guard lock(S().mutex);
    S().failures[name] = reason;
}

void SaveStatus::Succeeded(const std::string& name) {
    std::lock_guard lock(S().mutex);
    // Erasing an absent name does nothing, so success needs no earlier failure.
    S().failures.erase(name);
}

std::vector<std::string> SaveStatus::Outstanding() {
    std::lock_guard lock(S().mutex);
    std::vector<std::string> out;
    for (const auto& [name, reason] : S().failures) out.push_back(name + ": " + reason);
    return out;
}

}  // namespace Engine
