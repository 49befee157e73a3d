#pragma once

namespace engine {
class World;
}
namespace enemy {
class WolfMage;
}

namespace content {

// The wolf mage, the first level: its template and hit points. It shoots the plain shot.
class WolfMageTemplate {
public:
    static constexpr const char* Name = "WolfMage";
    // Needs the shared bullet templates.
    static void Create(engine::World& world);
    // Arms a wolf made elsewhere (the template, or a test's) with its bullets.
    static void Equip(engine::World& world, enemy::WolfMage& wolf);
};

}  // namespace content
