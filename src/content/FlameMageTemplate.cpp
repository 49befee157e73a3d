#include "content/FlameMageTemplate.h"

#include "content/BossParts.h"
#include "content/BulletParts.h"
#include "content/BulletTemplates.h"
#include "content/CellBulletTemplates.h"
#include "game/enemy/FlameMage.h"

namespace content {

namespace {

// The flame mage's columns ask for one step away from a wall of warning rings,
// and its last phase for running ahead of a circle of fire; about 65 s in all.
constexpr int FlameMaxHealth = 320;
// Three seconds of burning: the circle closes behind the player and leaves it three cells ahead to stand on.
constexpr float LongFlameInSec = 3;

}  // namespace

void FlameMageTemplate::Create(engine::World& world) {
    Equip(world, BossParts::Make<enemy::FlameMage>(world, Name, "flame_mage", "flame_mage_preview", FlameMaxHealth));
}

void FlameMageTemplate::Equip(engine::World& world, enemy::FlameMage& mage) {
    using attacks::bullets::staticBullet::fire::FireBullet;
    mage.simpleBullet = BulletTemplates::ThePlainShot(world);
    mage.flame = BulletParts::Existing<FireBullet>(world, CellBulletTemplates::Flame);
    mage.longFlame = CellBulletTemplates::MakeFlame(world, LongFlame, LongFlameInSec);
}

}  // namespace content
