#pragma once

#include "content/BulletParts.h"
#include "engine/Vector.h"
#include "game/attacks/bullets/staticBullet/bomb/BombBullet.h"
#include "game/attacks/bullets/staticBullet/fire/FireBullet.h"

namespace engine {
class World;
}

namespace content {

// The bullets that appear on one cell or fall onto it and that more than one boss
// uses, or that are kept as the plain example of their kind, as templates of the
// world, each registered under its name and tagged with it (see BulletTemplates);
// and the makers a boss's own cell bullets are made with.
class CellBulletTemplates {
public:
    static constexpr const char* Flame = "FlameBullet";  // a short flame of a sweeping column
    static constexpr const char* CellBomb = "CellBomb";
    static constexpr const char* FallingSpike = "FallingSpike";

    // Landing marks: an orange ring that says "something comes down here".
    static constexpr engine::Color LandingWarning{1, 0.55f, 0.2f, 0.9f};

    // Needs the warning circle of BulletTemplates.
    static void Create(engine::World& world);

    // A flame that flickers small and harmless under its warning ring for a second,
    // then flares up to the size of its cell and burns `activeDurationInSec`.
    static attacks::bullets::staticBullet::fire::FireBullet& MakeFlame(engine::World& world, const char* name,
                                                                      float activeDurationInSec);
    // A bomb set on a cell that swells red over a second and a half, its three cells
    // marked all the while.
    static attacks::bullets::staticBullet::bomb::BombBullet& MakeBomb(engine::World& world, const char* name);

    // A thing that comes down onto its cell from `height` drawn units up, hurting below
    // `heightToAttack`, its landing cell ringed in orange: the parts every falling kind
    // (spike, arena part, bouncing) points at. Made for those three kinds.
    template <class Kind>
    static Kind& MakeFalling(engine::World& world, const char* name, const char* sprite, float height,
                             int heightToAttack);

    // Stands on the floor: the picture's foot is on the ground point, and it covers most of its cell.
    static void StandOnFloor(BulletParts& parts);
    // Hangs `height` drawn units above its cell before it comes down, covering most of the cell.
    static void HangAbove(BulletParts& parts, float height);
};

}  // namespace content
