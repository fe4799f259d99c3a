/*
 * Collects start-up functions in one shared table and runs the ones belonging to a requested
 * phase. Registering appends an entry; Ordered picks out a phase's entries and shuffles them if a
 * seed is set. Running and listing both go through Ordered, so they agree while the table and seed
 * stay unchanged. Entries remain after a run, so running a phase again calls them again.
 */
#include "engine/core/run_on_load.h"

#include <algorithm>
#include <random>
#include <utility>

#include "engine/core/base/exceptions.h"
#include "engine/core/base/statics.h"
#include "engine/core/debug.h"

namespace Engine {
namespace {

struct Entry {
    RunOnLoadPhase phase;
    std::string name;
    std::function<void()> fn;
};

struct Table {
    std::vector<Entry> entries;
    std::optional<std::uint32_t> seed;
};

Table& T() {
    return Statics::Instance<Table>();
}

// The pointers refer into the entries vector and hold only until the next Register, which may
// reallocate it.
std::vector<const Entry*> Ordered(RunOnLoadPhase phase) {
    std::vector<const Entry*> out;
    for (const auto& e : T().entries)
        if (e.phase == phase) out.push_back(&e);
    if (auto seed = T().seed) {
        // A fresh generator on each call makes the order repeatable. Adding the phase gives each
        // one its own sequence: seed 7 with BeforeFirstSceneLoad (1) starts at 8.
        std::mt19937 rng(*seed + static_cast<std::uint32_t>(phase));
        // Fisher-Yates with our own index draw, so the order is the same on every standard library.
        for (std::size_t i = out.size(); i > 1; --i) {
            std::size_t j = static_cast<std::size_t>(rng() % i);
            std::swap(out[i - 1], out[j]);
        }
    }
    return out;
}

}  // namespace

void RunOnLoad::Register(RunOnLoadPhase phase, std::string name, std::function<void()> fn) {
    T().entries.push_back(Entry{phase, std::move(name), std::move(fn)});
}

void RunOnLoad::RunPhase(RunOnLoadPhase phase) {
    // Copies: an entry may register further entries (they run at the next RunPhase).
    std::vector<std::pair<std::string, std::function<void()>>> batch;
    for (const Entry* e : Ordered(phase)) batch.emplace_back(e->name, e->fn);
    for (auto& [name, fn] : batch) {
        // Calling an empty std::function would throw bad_function_call and be logged as a failure.
        if (!fn) continue;
        try {
            fn();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        } catch (...) {
            Debug::LogException(Exception("Unknown exception in start-up entry " + name));
        }
    }
}

std::vector<std::string> RunOnLoad::Names(RunOnLoadPhase phase) {
    std::vector<std::string> out;
    for (const Entry* e : Ordered(phase)) out.push_back(e->name);
    return out;
}

void RunOnLoad::SetShuffleSeed(std::optional<std::uint32_t> seed) {
    T().seed = seed;
}

}  // namespace Engine
