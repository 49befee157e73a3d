#pragma once

#include "game/data/SceneNames.h"

namespace engine {
class World;
}

namespace content {

// The main menu: the hero standing on the road to the ring under the night
// sky, the title, the settings and credits buttons, the swipe hint; the level
// board and the settings panel lie over it, hidden until asked for.
class MainMenuScene {
public:
    static constexpr const char* Name = data::scenes::MainMenu;

    static void Build(engine::World& world);
};

}  // namespace content
