#pragma once

#include <cstddef>

namespace engine {

// The size of a cache line on the machines the game runs on.
constexpr std::size_t CacheLine = 64;
// What a frame reads of a scene object: its flags, its links and its transform.
constexpr std::size_t ObjectFrameBytes = 3 * CacheLine;
// How many places ahead a walk over colliders or renderers fetches the one it will reach.
constexpr std::size_t FetchAhead = 16;

// Asks for the `bytes` from `at` to be brought into the cache ahead of their use: a walk over
// things that lie apart in memory fetches the ones a few places ahead while it works on this one.
inline void Prefetch(const void* at, std::size_t bytes = CacheLine) {
    const char* from = static_cast<const char*>(at);
    for (std::size_t line = 0; line < bytes; line += CacheLine) __builtin_prefetch(from + line);
}

}  // namespace engine
