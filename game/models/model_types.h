#pragma once
// Registration of the game's model accessor types, so that content and saves can name them from the
// start (call once before loading, after the data-binding library's registration), and the check that
// each generated accessor still matches its model: the accessors are generated at build time from
// content/models (game/models/accessors.txt), each with the model's member fingerprint, and content
// changed without a rebuild no longer matches. A mismatch is an error in the log at start-up.
#include <span>
#include <string>
#include <vector>

#include "studio/mvvm/mvvm_hash_utility.h"

namespace Tarnwick::MVVM::Runtime {

void RegisterModelTypes();

struct GeneratedAccessor {
    const char* className;
    const char* model;  // asset path, "models/<name>"
    Hash128 hash;       // the model's fingerprint at generation
};
// Every generated accessor, in manifest order.
std::span<const GeneratedAccessor> GeneratedAccessors();

// One message per accessor whose model, as the asset database loads it now, has another fingerprint or
// is missing; empty when all match.
std::vector<std::string> StaleModelAccessors(
    std::span<const GeneratedAccessor> accessors = GeneratedAccessors());

// Registers the start-up check (after code load): each stale accessor is logged as an error.
void RegisterModelAccessorCheck();

}  // namespace Tarnwick::MVVM::Runtime
