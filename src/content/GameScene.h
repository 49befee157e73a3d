#pragma once

#include "game/data/SceneNames.h"

namespace engine {
class World;
}

namespace content {

// The battle: the camera, the arena floor, the player on its cell below the
// centre, the arena's rings measured from the player, the battle controller that
// brings in the current level's boss, the keyboard steering and the battle's panels.
class GameScene {
public:
    static constexpr const char* Name = data::scenes::Game;

    // Needs the templates (see RegisterGame) and a level list naming a level.
    static void Build(engine::World& world);
};

}  // namespace content
