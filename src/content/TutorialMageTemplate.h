#pragma once

namespace engine {
class World;
}
namespace enemy {
class TutorialMage;
}

namespace content {

// The tutorial's mage: its template and hit points. Not a level's boss: the tutorial
// scene puts it in the arena itself. It shoots the plain shot.
class TutorialMageTemplate {
public:
    static constexpr const char* Name = "TutorialMage";
    // Needs the shared bullet templates.
    static void Create(engine::World& world);
    // Arms a mage made elsewhere (the template, or a test's) with its bullets.
    static void Equip(engine::World& world, enemy::TutorialMage& mage);
};

}  // namespace content
