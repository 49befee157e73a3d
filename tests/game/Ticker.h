#pragma once

#include <functional>

#include "engine/Component.h"

namespace game_test {

// How a boss ticks its program: every physics step (0.02 s) or every frame (here at 60 frames per second).
enum class TickKind { PhysicsStep, Frame };

// The frame length that gives exactly one tick per frame of the given kind.
inline float FrameDeltaFor(TickKind kind) { return kind == TickKind::PhysicsStep ? 0.02f : 1.0f / 60.0f; }

inline const char* NameOf(TickKind kind) { return kind == TickKind::PhysicsStep ? "PhysicsStep" : "Frame"; }

// Calls `onTick` where a boss of the given kind ticks its program, so the
// delta time it reads is the one a boss's program reads.
class Ticker : public engine::Cloneable<Ticker> {
public:
    TickKind kind = TickKind::PhysicsStep;
    std::function<void()> onTick;

protected:
    void FixedUpdate() override {
        if (kind == TickKind::PhysicsStep) onTick();
    }
    void Update() override {
        if (kind == TickKind::Frame) onTick();
    }
};

}  // namespace game_test
