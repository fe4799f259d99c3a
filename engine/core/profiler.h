#pragma once
// Memory facts for the debug tools. Reserved and allocated sizes come from the process's memory
// statistics (virtual size and resident set); the managed heap sizes are 0, since there is no
// managed runtime. Tests may set fixed facts (Override) and drop them again (Override({})).
// GC has nothing to collect: Collect is a no-op and GetTotalMemory reports the managed used size.
#include <cstdint>
#include <optional>

namespace Engine {

struct MemoryFacts {
    std::int64_t totalReserved = 0;
    std::int64_t totalAllocated = 0;
    std::int64_t monoHeap = 0;
    std::int64_t monoUsed = 0;
};

class Profiler {
public:
    static std::int64_t GetTotalReservedMemoryLong();
    static std::int64_t GetTotalAllocatedMemoryLong();
    static std::int64_t GetMonoHeapSizeLong();
    static std::int64_t GetMonoUsedSizeLong();
    static void Override(std::optional<MemoryFacts> facts);
};

class GC {
public:
    static void Collect() {}
    static std::int64_t GetTotalMemory(bool forceFullCollection);
};

}  // namespace Engine
