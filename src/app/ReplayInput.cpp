/*
 * Feeds recorded input to the game one frame a poll; a frame without an entry carries on from the
 * one before.
 */
#include "app/ReplayInput.h"

#include <cmath>

#include "engine/Screen.h"
#include "engine/World.h"

namespace app {

void ReplayInput::Poll(engine::Input& input) {
    FrameInput now = _last.Continued();
    // Entries must stand in ascending frame order: _next waits at one until its frame comes.
    if (_next < _replay.inputs.size() && _replay.inputs[_next].first == _frame) now = _replay.inputs[_next++].second;
    now.ApplyTo(input, _last);
    auto& screen = _world.Service<engine::Screen>();
    if (screen.Size() != now.screen)
        screen.SetSize(static_cast<int>(std::lround(now.screen.x)), static_cast<int>(std::lround(now.screen.y)));
    _last = std::move(now);
    ++_frame;
}

}  // namespace app
