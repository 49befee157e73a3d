#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "tween/TweenCore.h"

namespace engine {
class World;
}

namespace tween {

// Owns the tweens of one world that run on their own and advances them once a
// frame, in the world's tween phase, by the scaled frame delta (by the real one
// for tweens that ignore the time scale). A tween added during a frame first
// moves in the next tween phase that begins after it.
class TweenRunner {
public:
    explicit TweenRunner(engine::World& world);
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    // The runner of the current world.
    static TweenRunner& Current();

    void Add(std::shared_ptr<detail::TweenCore> core);

private:
    void Advance();

    engine::World& _world;
    std::uint64_t _hook;
    std::vector<std::shared_ptr<detail::TweenCore>> _running;
    std::vector<std::shared_ptr<detail::TweenCore>> _added;  // since the last tween phase began
};

}  // namespace tween
