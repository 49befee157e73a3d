#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "engine/Touch.h"

namespace engine {
class World;
}

namespace control::controllers {

// The frame's touches as the touch controllers read them, in the platform's
// order (a per-world service, worked out once a frame). A touch that goes down
// over an interface element taking pointer events (the pause button, a panel)
// is the interface's until it is lifted; one that went down on the game is
// followed to its end, even lifted over a button, so nothing stays held. A
// touch the system took away (cancelled: a call, a system gesture, the window
// lost) ends as a lifted one does.
class ControllerTouches {
public:
    explicit ControllerTouches(engine::World& world) : _world(world) {}

    static const std::vector<engine::Touch>& Current();
    const std::vector<engine::Touch>& OfThisFrame();

private:
    engine::World& _world;
    std::int64_t _frame = -1;
    std::vector<engine::Touch> _touches;
    std::set<int> _interfaceFingers;
};

}  // namespace control::controllers
