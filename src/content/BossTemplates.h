#pragma once

namespace engine {
class World;
}

namespace content {

// Every boss of the game as a template, cloned at the arena's centre by the battle;
// each is made in its own file (WolfMageTemplate, ..., LichMageTemplate), with its
// hit points and the bullets only it uses.
class BossTemplates {
public:
    // Needs the shared bullet templates.
    static void Create(engine::World& world);
};

}  // namespace content
