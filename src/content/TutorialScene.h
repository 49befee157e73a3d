#pragma once

#include "game/data/SceneNames.h"

namespace engine {
class World;
}

namespace content {

// The guided first battle: the arena with the tutorial mage standing in it, the
// player, the tutorial's controller, the keys and touch steering, the hearts
// and the mage's bar, the lessons over the arena, and the pause and end panels.
class TutorialScene {
public:
    static constexpr const char* Name = data::scenes::Tutorial;

    // The mark of the cell to shoot from.
    static constexpr const char* TargetTemplate = "TutorialTarget";

    static void CreateTemplates(engine::World& world);
    // Needs the templates (see RegisterGame).
    static void Build(engine::World& world);
};

}  // namespace content
