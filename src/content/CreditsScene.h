#pragma once

#include "game/data/SceneNames.h"

namespace engine {
class World;
}

namespace content {

// The credits: the makers, the font and the libraries with their licences,
// rising slowly over the night sky to the menu's music; a button (or back)
// leaves at once.
class CreditsScene {
public:
    static constexpr const char* Name = data::scenes::Credits;

    static void Build(engine::World& world);
};

}  // namespace content
