#pragma once

namespace engine {
class World;
}
namespace enemy {
class FrogMage;
}

namespace content {

// The frog mage: its template, hit points, its flask and its bouncing slime.
class FrogMageTemplate {
public:
    static constexpr const char* Name = "FrogMage";
    static constexpr const char* Flask = "FrogFlaskBullet";  // a curved shot thrown fast
    static constexpr const char* Slime = "BouncingBullet";   // a slime ball that lands and hops once
    // Needs the shared bullet templates.
    static void Create(engine::World& world);
    // Arms a mage made elsewhere (the template, or a test's) with its bullets, making them.
    static void Equip(engine::World& world, enemy::FrogMage& mage);
};

}  // namespace content
