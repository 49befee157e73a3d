#pragma once

namespace engine {
class World;
}
namespace enemy {
class WitchMage;
}

namespace content {

// The witch's bottles (one glass, tinted by what it turns into where it lands),
// the pieces of a split bottle, her bomb and her shield, and the witch armed with
// them, the storm cloud, her key and the shared flame.
class WitchMageTemplate {
public:
    static constexpr const char* Bottle = "WitchBottle";
    static constexpr const char* FragBottle = "WitchFragBottle";
    static constexpr const char* BottlePiece = "WitchBottlePiece";
    static constexpr const char* CloudBottle = "WitchCloudBottle";
    static constexpr const char* KeyBottle = "WitchKeyBottle";
    static constexpr const char* BombBottle = "WitchBombBottle";
    static constexpr const char* Bomb = "WitchBomb";

    // Needs the cell and following bullet templates.
    static void Equip(engine::World& world, enemy::WitchMage& witch);
};

}  // namespace content
