#pragma once

namespace engine {
class World;
}
namespace player {
class Player;
}

namespace content {

// What every fight stands on: the camera fitted to the arena, the arena floor,
// the player on its cell below the centre and the arena's rings measured from it.
class ArenaStage {
public:
    // The floor lies under everything that stands or flies over it, the warning marks too.
    static constexpr int ArenaOrder = -1000;

    // Needs the player's template (see RegisterGame).
    static player::Player& Build(engine::World& world);
};

}  // namespace content
