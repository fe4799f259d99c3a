#pragma once
// MVVMHashUtility: a 128-bit fingerprint of a model's member list (GUID texts and member names in
// order), so tools can tell whether a model's generated accessor is out of date.
#include <cstdint>

namespace Tarnwick::MVVM::Runtime {

class DataModel;

struct Hash128 {
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    friend bool operator==(const Hash128&, const Hash128&) = default;
};

struct MVVMHashUtility {
    // An empty entry is skipped after logging "Member on index {0} is missing in model {1}".
    static Hash128 ScriptGenerationSensitiveHash(const DataModel& model);
};

}  // namespace Tarnwick::MVVM::Runtime
