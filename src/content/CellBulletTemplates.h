#pragma once

namespace engine {
class World;
}

namespace content {

// The bullets that appear on one cell or fall onto it, as templates of the world,
// each registered under its name and tagged with it (see BulletTemplates).
class CellBulletTemplates {
public:
    static constexpr const char* Flame = "FlameBullet";          // a short flame of a sweeping column
    static constexpr const char* LongFlame = "LongFlameBullet";  // a flame that burns long, for a circle of fire
    static constexpr const char* LichFire = "LichFire";            // the lich's fires on the upper cells
    static constexpr const char* LichSweepFire = "LichSweepFire";  // the lich's sweep along the lower half
    static constexpr const char* LichRageFire = "LichRageFire";    // the lich's rings of fire on every second cell
    static constexpr const char* RockBoulder = "RockBoulder";    // a rock on an outer cell: bars the player's way
    static constexpr const char* RockWall = "RockWall";          // a rock of the inner ring: stops the player's shots
    static constexpr const char* CellBomb = "CellBomb";
    static constexpr const char* FallingSpike = "FallingSpike";
    static constexpr const char* ArenaPart = "ArenaPart";
    static constexpr const char* Bouncing = "BouncingBullet";
    static constexpr const char* RotatingSpike = "RotatingSpike";
    static constexpr const char* Floating = "FloatingBullet";

    // Needs the warning circle of BulletTemplates.
    static void Create(engine::World& world);

    // A thing that comes down onto its cell from `height` drawn units up, hurting below
    // `heightToAttack`, its landing cell ringed in orange: the parts every falling kind
    // (spike, arena part, bouncing) points at. Made for those three kinds.
    template <class Kind>
    static Kind& MakeFalling(engine::World& world, const char* name, const char* sprite, float height,
                             int heightToAttack);
};

}  // namespace content
