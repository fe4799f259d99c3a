/*
 * Checks the start-up table through its public calls: entries append to a local list when they
 * run, and the list is compared with the expected order. One test covers phase separation and a
 * throwing entry, the other the seeded shuffle. The exact comparisons need a table that holds no
 * other entries for the phases used.
 */
#include "engine/core/run_on_load.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/debug.h"

namespace Engine {
namespace {

TEST(RunOnLoadTest, PhasesRunTheirOwnEntriesInRegistrationOrderPastAFailure) {
    std::vector<std::string> ran;
    // The returned closure holds its own copy of name but refers to the shared ran list, which
    // must be alive whenever an entry runs.
    auto entry = [&ran](std::string name) { return [&ran, name] { ran.push_back(name); }; };
    RunOnLoad::Register(RunOnLoadPhase::BeforeFirstSceneLoad, "InitializeSubsystems", entry("subsystems"));
    RunOnLoad::Register(RunOnLoadPhase::AfterCodeLoad, "StaticPlayerLoop.Init", entry("loop"));
    RunOnLoad::Register(RunOnLoadPhase::BeforeFirstSceneLoad, "Broken",
                        [] { throw std::runtime_error("bad entry"); });
    RunOnLoad::Register(RunOnLoadPhase::BeforeFirstSceneLoad, "InitRuntimeEngines", entry("engines"));
    RunOnLoad::Register(RunOnLoadPhase::AfterFirstSceneLoad, "SpawnInstance", entry("spawn"));

    RunOnLoad::RunPhase(RunOnLoadPhase::AfterCodeLoad);
    EXPECT_EQ(ran, std::vector<std::string>{"loop"});
    RunOnLoad::RunPhase(RunOnLoadPhase::BeforeFirstSceneLoad);
    // "engines" was registered after the throwing entry, so its presence shows that the batch went
    // on.
    EXPECT_EQ(ran, (std::vector<std::string>{"loop", "subsystems", "engines"}));
    EXPECT_EQ(Debug::CapturedMessages(LogType::Exception), std::vector<std::string>{"Exception: bad entry"});
    RunOnLoad::RunPhase(RunOnLoadPhase::AfterFirstSceneLoad);
    EXPECT_EQ(ran.back(), "spawn");
}

TEST(RunOnLoadTest, ShuffleIsASeededPermutation) {
    std::vector<std::string> names, ran;
    for (int i = 0; i < 8; ++i) {
        names.push_back("entry" + std::to_string(i));
        // The closure copies the name because names may reallocate as it grows.
        RunOnLoad::Register(RunOnLoadPhase::BeforeFirstSceneLoad, names.back(),
                            [&ran, n = names.back()] { ran.push_back(n); });
    }
    EXPECT_EQ(RunOnLoad::Names(RunOnLoadPhase::BeforeFirstSceneLoad), names);
    RunOnLoad::SetShuffleSeed(7);
    auto shuffled = RunOnLoad::Names(RunOnLoadPhase::BeforeFirstSceneLoad);
    // The mt19937 sequence is fixed by the standard, so seed 7 gives the same order on each run
    // and this cannot fail by chance.
    EXPECT_NE(shuffled, names);
    EXPECT_EQ(RunOnLoad::Names(RunOnLoadPhase::BeforeFirstSceneLoad), shuffled);
    RunOnLoad::RunPhase(RunOnLoadPhase::BeforeFirstSceneLoad);
    EXPECT_EQ(ran, shuffled);
    auto sorted = shuffled;
    // Single-digit suffixes make alphabetical order equal registration order; with "entry10" the
    // comparison below would break.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, names);
    RunOnLoad::SetShuffleSeed(std::nullopt);
    EXPECT_EQ(RunOnLoad::Names(RunOnLoadPhase::BeforeFirstSceneLoad), names);
}

}  // namespace
}  // namespace Engine
