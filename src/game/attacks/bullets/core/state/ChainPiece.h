#pragma once

#include <cstddef>

#include "engine/ObjectArena.h"

namespace attacks::bullets::core::state {

// Base of what a bullet's chains are made of (chains, states, their processors and animators):
// they are made in the object arena, so the chains a bullet builds as it is created lie
// together in the block it opens for them, and go with one free when the bullet goes.
class ChainPiece {
public:
    static void* operator new(std::size_t bytes) { return engine::ObjectArena::Allocate(bytes); }
    static void operator delete(void* piece) noexcept { engine::ObjectArena::Free(piece); }
};

}  // namespace attacks::bullets::core::state
