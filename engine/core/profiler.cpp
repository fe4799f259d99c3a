/*
 * Answers memory queries from one MemoryFacts value: the override when one is set, otherwise a
 * fresh reading of the process on each call.
 */
#include "engine/core/profiler.h"

#include <unistd.h>

#include <fstream>

namespace Engine {

namespace {

std::optional<MemoryFacts>& Overridden() {
    static std::optional<MemoryFacts> facts;
    return facts;
}

// Pages of /proc/self/statm: size and resident; zeros where the file is missing.
MemoryFacts ProcessFacts() {
    MemoryFacts facts;
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0, resident = 0;
    // Both counts must parse; otherwise facts keeps its initial values. With 4096-byte pages, a
    // resident count of 10 gives 40960 bytes.
    if (statm >> size >> resident) {
        const long page = ::sysconf(_SC_PAGESIZE);
        const std::int64_t pageSize = page > 0 ? page : 4096;
        facts.totalReserved = size * pageSize;
        facts.totalAllocated = resident * pageSize;
    }
    return facts;
}

MemoryFacts Current() {
    return Overridden() ? *Overridden() : ProcessFacts();
}

}  // namespace

std::int64_t Profiler::GetTotalReservedMemoryLong() {
    return Current().totalReserved;
}
std::int64_t Profiler::GetTotalAllocatedMemoryLong() {
    return Current().totalAllocated;
}
// The process reading has no heap figures, so without an override this is 0.
std::int64_t Profiler::GetMonoHeapSizeLong() {
    return Overridden() ? Overridden()->monoHeap : 0;
}
std::int64_t Profiler::GetMonoUsedSizeLong() {
    return Overridden() ? Overridden()->monoUsed : 0;
}
// Passing nullopt returns to live readings.
void Profiler::Override(std::optional<MemoryFacts> facts) {
    Overridden() = facts;
}

std::int64_t GC::GetTotalMemory(bool) {
    return Profiler::GetMonoUsedSizeLong();
}

}  // namespace Engine
