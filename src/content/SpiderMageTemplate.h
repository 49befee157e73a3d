#pragma once

namespace engine {
class World;
}
namespace enemy {
class SpiderMage;
}

namespace content {

// The spider's own bullets (the venom shots of its rings, the bomb the player's
// shots can burst) and its cocoon, and the spider armed with them, the shared
// shields, floating bullets, second flight of the bomb and its fire.
class SpiderMageTemplate {
public:
    static constexpr const char* Venom = "SpiderVenom";
    static constexpr const char* Bomb = "SpiderBomb";

    // Needs the travelling, cell and falling bullet templates; the spider's body is
    // the "body" child its boss template was made with.
    static void Equip(engine::World& world, enemy::SpiderMage& spider);
};

}  // namespace content
