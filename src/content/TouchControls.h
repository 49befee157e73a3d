#pragma once

namespace engine {
class World;
}
namespace player {
class Player;
}

namespace content {

// A battle's touch steering, on a canvas under the battle's panels: the two
// on-screen buttons in the bottom corners for the buttons input type, the
// virtual joystick for the joystick type, and the manager that keeps the chosen
// one switched on. Needs the input type and joystick settings watchers (see BootScene).
class TouchControls {
public:
    // Under the battle's own interface, which takes its touches first.
    static constexpr int CanvasOrder = -10;

    static void Build(engine::World& world, player::Player& player);
};

}  // namespace content
