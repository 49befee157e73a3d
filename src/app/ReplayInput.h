#pragma once

#include <cstddef>

#include "app/FrameInput.h"
#include "app/Replay.h"
#include "engine/InputBackend.h"

namespace engine {
class World;
}

namespace app {

// Plays a replay's input back: each poll writes the next frame's recorded input, and
// the screen takes the recorded size.
class ReplayInput : public engine::InputBackend {
public:
    ReplayInput(engine::World& world, const Replay& replay) : _world(world), _replay(replay) {}

    void Poll(engine::Input& input) override;

private:
    engine::World& _world;
    const Replay& _replay;
    std::int64_t _frame = 0;
    std::size_t _next = 0;  // the next entry of the replay's inputs
    FrameInput _last;
};

}  // namespace app
