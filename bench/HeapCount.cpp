/*
 * Stands in for the C library's allocation functions, passing each request to the allocator's
 * `__libc_` entry points and keeping a tally per thread. The tally moves only while that thread's
 * `on` flag is set. SDL's hooks go through the same replacements, so an SDL block counts in both
 * `allocations` and `sdlAllocations`, and callers subtract one from the other.
 */
#include "HeapCount.h"

#include <cerrno>
#include <cstddef>
#include <malloc.h>

#include <SDL.h>

namespace {

thread_local bench::HeapCount heapCount;

void Counted(void* block) {
    if (block && heapCount.on) {
        ++heapCount.allocations;
        heapCount.liveBytes += static_cast<std::int64_t>(::malloc_usable_size(block));
    }
}

// Must run before the block is released, while its size can still be read. Blocks handed out
// before counting began are subtracted too, so `liveBytes` can fall below zero.
void Uncounted(void* block) {
    if (block && heapCount.on) heapCount.liveBytes -= static_cast<std::int64_t>(::malloc_usable_size(block));
}

}  // namespace

// The C library's own allocator, under the names it exports besides the usual ones.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void __libc_free(void* block);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}

extern "C" void* malloc(std::size_t size) {
    void* block = __libc_malloc(size);
    Counted(block);
    return block;
}

extern "C" void* calloc(std::size_t count, std::size_t size) {
    void* block = __libc_calloc(count, size);
    Counted(block);
    return block;
}

extern "C" void* realloc(void* block, std::size_t size) {
    const bool on = heapCount.on;
    // Taken before the call, since the old block may be gone afterwards.
    const auto before = static_cast<std::int64_t>(block && on ? ::malloc_usable_size(block) : 0);
    void* moved = __libc_realloc(block, size);
    if (on && moved) {
        // Growing a block from 100 usable bytes to 200 adds 100 live bytes and no allocation.
        heapCount.allocations += block ? 0 : 1;
        heapCount.liveBytes += static_cast<std::int64_t>(::malloc_usable_size(moved)) - before;
    } else if (on && block && size == 0) {
        // Null for size zero means the block was freed; null for another size leaves it in place,
        // so nothing changes.
        heapCount.liveBytes -= before;
    }
    return moved;
}

extern "C" void* aligned_alloc(std::size_t alignment, std::size_t size) {
    void* block = __libc_memalign(alignment, size);
    Counted(block);
    return block;
}

extern "C" int posix_memalign(void** out, std::size_t alignment, std::size_t size) {
    // An alignment of 24 fails here, as 24 & 23 is 16.
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return EINVAL;
    void* block = __libc_memalign(alignment, size);
    if (!block) return ENOMEM;
    Counted(block);
    *out = block;
    return 0;
}

extern "C" void free(void* block) {
    Uncounted(block);
    __libc_free(block);
}

bench::HeapCount& bench::HeapCount::OfThisThread() { return heapCount; }

namespace {

void CountedBySdl(void* block) {
    if (block && heapCount.on) ++heapCount.sdlAllocations;
}

void* SdlMalloc(std::size_t size) {
    void* block = malloc(size);
    CountedBySdl(block);
    return block;
}

void* SdlCalloc(std::size_t count, std::size_t size) {
    void* block = calloc(count, size);
    CountedBySdl(block);
    return block;
}

void* SdlRealloc(void* block, std::size_t size) {
    void* moved = realloc(block, size);
    if (!block) CountedBySdl(moved);
    return moved;
}

void SdlFree(void* block) { free(block); }

}  // namespace

void bench::HeapCount::TellSdlApart() { SDL_SetMemoryFunctions(SdlMalloc, SdlCalloc, SdlRealloc, SdlFree); }
