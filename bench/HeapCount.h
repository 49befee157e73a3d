#pragma once

#include <cstdint>

namespace bench {

// What the heap handed out and took back on this thread while counting is on. The whole
// benchmark program allocates through a counting malloc (HeapCount.cpp), so a benchmark can count
// what a piece of work takes from the heap, whether through `new` or straight from `malloc`.
// Counting is off unless a benchmark turns it on.
struct HeapCount {
    bool on = false;
    std::int64_t allocations = 0;
    std::int64_t liveBytes = 0;  // as the allocator sized the blocks
    // Of the allocations, those SDL made itself, once TellSdlApart was called.
    std::int64_t sdlAllocations = 0;

    // This thread's count.
    static HeapCount& OfThisThread();
    // From now on also counts SDL's own allocations apart: under SDL's software renderer they are
    // mostly its rasteriser's, work a phone's GPU does instead.
    static void TellSdlApart();
};

}  // namespace bench
