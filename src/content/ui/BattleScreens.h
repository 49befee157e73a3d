#pragma once

namespace battle {
class GameController;
}
namespace engine {
class World;
}

namespace content::ui {

// The battle's panels over the arena: the main screen with the hearts, the
// boss's bar and the pause button; the pause, win and defeat panels; and the
// welcome panel before the first battle of the first chapter.
class BattleScreens {
public:
    static void Build(engine::World& world, battle::GameController& controller);
};

}  // namespace content::ui
