#pragma once
// Start-up table: named entries per phase, run by the application at the matching point.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

enum class RunOnLoadPhase { AfterCodeLoad, BeforeFirstSceneLoad, AfterFirstSceneLoad };

class RunOnLoad {
public:
    static void Register(RunOnLoadPhase phase, std::string name, std::function<void()> fn);
    // Runs the phase's entries in registration order (or shuffled, see SetShuffleSeed).
    // A throwing entry is logged and the others still run.
    static void RunPhase(RunOnLoadPhase phase);
    // Entry names of a phase in the order RunPhase would use.
    static std::vector<std::string> Names(RunOnLoadPhase phase);
    // With a seed, every phase runs in a seeded random order; nullopt restores registration order.
    static void SetShuffleSeed(std::optional<std::uint32_t> seed);
};

}  // namespace Engine
