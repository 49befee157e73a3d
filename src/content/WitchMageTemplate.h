#pragma once

namespace engine {
class World;
}
namespace enemy {
class WitchMage;
}

namespace content {

// The witch mage: her template, hit points and her own bullets (one glass of bottle,
// tinted by what it turns into where it lands, the pieces of a split bottle, the
// storm cloud, her key, her bomb) and her shield; she also sets the shared flame.
class WitchMageTemplate {
public:
    static constexpr const char* Name = "WitchMage";
    static constexpr const char* Bottle = "WitchBottle";
    static constexpr const char* FragBottle = "WitchFragBottle";
    static constexpr const char* BottlePiece = "WitchBottlePiece";
    static constexpr const char* CloudBottle = "WitchCloudBottle";
    static constexpr const char* KeyBottle = "WitchKeyBottle";
    static constexpr const char* BombBottle = "WitchBombBottle";
    static constexpr const char* StormCloud = "StormCloud";  // keeps away, strikes a player who runs into it
    static constexpr const char* Key = "WitchKey";           // comes to the player
    static constexpr const char* Bomb = "WitchBomb";

    // Needs the shared bullet templates.
    static void Create(engine::World& world);
    // Arms a witch made elsewhere (the template, or a test's) with her bullets, making them.
    static void Equip(engine::World& world, enemy::WitchMage& witch);
};

}  // namespace content
