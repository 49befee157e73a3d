#pragma once

namespace engine {
class World;
}

namespace content {

// A still battle to look at the drawing with: the arena, the wolf mage
// breathing at its centre, the hero from behind on the near cell, a few shots
// in flight with their shadows, and a title.
class DemoScene {
public:
    static constexpr const char* Name = "Demo";

    static void Build(engine::World& world);
};

}  // namespace content
