#pragma once

namespace engine {
class World;
}
namespace enemy {
class FlameMage;
}

namespace content {

// The flame mage: its template, hit points and the long flame of its circle of fire;
// it also shoots the plain shot and sets the shared flame.
class FlameMageTemplate {
public:
    static constexpr const char* Name = "FlameMage";
    static constexpr const char* LongFlame = "LongFlameBullet";  // a flame that burns long, for a circle of fire
    // Needs the shared bullet templates.
    static void Create(engine::World& world);
    // Arms a mage made elsewhere (the template, or a test's) with its bullets, making its long flame.
    static void Equip(engine::World& world, enemy::FlameMage& mage);
};

}  // namespace content
