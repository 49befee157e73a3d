#pragma once

#include <SDL.h>

namespace engine::sdl {

// The time one frame may spend putting new pictures and texts into atlas pages, shared by the
// renderer's atlases, so that a scene's first frames, or a resize, spread that work over several
// frames instead of stopping one. Without a limit (an image drawn whole) it is never spent.
class FrameBudget {
public:
    // Unlimited.
    FrameBudget() = default;
    explicit FrameBudget(double milliseconds) : _limit(milliseconds) {}

    // At the start of a frame.
    void Restart() { _started = SDL_GetPerformanceCounter(); }
    // Whether more may be done in this frame.
    bool Left() const {
        if (_limit <= 0) return true;
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - _started) * 1000 /
                             static_cast<double>(SDL_GetPerformanceFrequency());
        return spent < _limit;
    }

private:
    double _limit = 0;
    Uint64 _started = 0;
};

}  // namespace engine::sdl
