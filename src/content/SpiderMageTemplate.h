#pragma once

namespace engine {
class World;
}
namespace enemy {
class SpiderMage;
}

namespace content {

// The spider mage: its template, hit points, its own bullets (the venom shots of its
// rings, the bomb the player's shots can burst and the bomb's second flight, the
// shields to weave through, the bubbles) and its cocoon; it also sets the shared flame.
class SpiderMageTemplate {
public:
    static constexpr const char* Name = "SpiderMage";
    static constexpr const char* Venom = "SpiderVenom";
    static constexpr const char* Bomb = "SpiderBomb";
    static constexpr const char* BlockedBomb = "BlockedBombBullet";
    static constexpr const char* Shield = "ShieldBullet";
    static constexpr const char* Floating = "FloatingBullet";

    // Needs the shared bullet templates.
    static void Create(engine::World& world);
    // Arms a spider made elsewhere (the template, or a test's) with its bullets, making
    // them; its body is its "body" child, made beforehand.
    static void Equip(engine::World& world, enemy::SpiderMage& spider);
};

}  // namespace content
