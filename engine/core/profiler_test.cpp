/*
 * Checks that the memory figures are read from the process by default, that an override replaces
 * them, and that the collector facade reports the managed used size.
 */
#include "engine/core/profiler.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(ProfilerTest, ProcessFactsComeFromTheProcessUntilOverridden) {
    Profiler::Override({});
    const auto reserved = Profiler::GetTotalReservedMemoryLong();
    const auto allocated = Profiler::GetTotalAllocatedMemoryLong();
    EXPECT_GT(allocated, 0);
    EXPECT_GE(reserved, allocated) << "the resident set lies inside the reserved space";
    EXPECT_EQ(Profiler::GetMonoUsedSizeLong(), 0) << "no managed heap";
    EXPECT_EQ(GC::GetTotalMemory(false), 0);

    // Four different values, so a getter wired to the wrong field shows up: GetTotalMemory must
    // return monoUsed, 3, not monoHeap, 4.
    Profiler::Override(MemoryFacts{10, 5, 4, 3});
    EXPECT_EQ(Profiler::GetTotalReservedMemoryLong(), 10);
    EXPECT_EQ(Profiler::GetTotalAllocatedMemoryLong(), 5);
    EXPECT_EQ(Profiler::GetMonoHeapSizeLong(), 4);
    EXPECT_EQ(GC::GetTotalMemory(true), 3);
    Profiler::Override({});
    EXPECT_EQ(Profiler::GetMonoHeapSizeLong(), 0);
}

}  // namespace
}  // namespace Engine
