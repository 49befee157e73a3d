#pragma once

#include "game/data/SceneNames.h"

namespace engine {
class World;
}

namespace content {

// The first scene: makes the run's long-lived objects (settings, analytics, the
// level list with its chapters, the input watchers, the audio manager, the
// curtain between scenes) and hands over to the main menu at the end of its
// first frame.
class BootScene {
public:
    static constexpr const char* Name = data::scenes::Boot;

    static void Build(engine::World& world);
};

}  // namespace content
