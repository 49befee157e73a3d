#pragma once

namespace battle {
class TutorialGameController;
}
namespace engine {
class SceneObject;
class World;
}  // namespace engine
namespace tutorial {
class PlayerDodgeCounter;
}

namespace content::ui {

// The tutorial's interface: the hearts, the mage's name and bar and the pause
// button; the lessons one after another (a greeting that asks how to steer,
// three steps each way, three shots to dodge, ten shots from a marked cell, the
// closing duel); the pause panel, whose exit skips the tutorial; and the end panel.
class TutorialScreens {
public:
    struct Lessons {
        battle::TutorialGameController& controller;
        tutorial::PlayerDodgeCounter& dodges;
        const engine::SceneObject& targetTemplate;
        // The ghost hero that walks a way of stepping round the ring.
        engine::SceneObject& ghost;
    };

    static void Build(engine::World& world, const Lessons& lessons);
};

}  // namespace content::ui
