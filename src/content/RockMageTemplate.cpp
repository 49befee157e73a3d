#include "content/RockMageTemplate.h"

#include "content/BossParts.h"
#include "content/BulletParts.h"
#include "content/BulletTemplates.h"
#include "content/CellBulletTemplates.h"
#include "content/Layers.h"
#include "game/attacks/bullets/staticBullet/frozenWall/StaticBullet.h"
#include "game/enemy/RockMage.h"

namespace content {

namespace {

using attacks::bullets::staticBullet::frozenWall::StaticBullet;

// The rock mage's sweeps of nine shots keep the player running, so its first
// phase is the longest; then it pens the player in and, at the end, walls it off
// so that it can only shoot through the gaps the volleys fly through. About 95 s.
constexpr int RockMaxHealth = 250;

// A rock grows out of the floor in a blink and crumbles as fast when it is pushed out.
StaticBullet& MakeRock(engine::World& world, const char* name, const char* sprite, common::FieldLayer ring,
                       float size) {
    auto [rock, parts] = BulletParts::Make<StaticBullet>(world, name, Layers::Wall, sprite);
    CellBulletTemplates::StandOnFloor(parts);
    parts.sprite.GetTransform().SetLocalScale({size, size, 1});
    rock.appearDurationInSec = 0.3f;
    rock.deathDurationInSec = 0.35f;
    rock.layer = ring;
    rock.collider2d = parts.collider;
    rock.bulletSpriteRenderer = parts.spriteRenderer;
    rock.shadowSpriteRenderer = parts.shadowRenderer;
    rock.spriteTransform = parts.sprite;
    rock.shadowTransform = parts.shadow;
    return rock;
}

}  // namespace

void RockMageTemplate::Create(engine::World& world) {
    Equip(world, BossParts::Make<enemy::RockMage>(world, Name, "rock_mage", "rock_mage_preview", RockMaxHealth));
}

void RockMageTemplate::Equip(engine::World& world, enemy::RockMage& mage) {
    mage.simpleBullet = BulletTemplates::ThePlainShot(world);
    mage.blockingPathBullet = MakeRock(world, Boulder, "bullet_rock", common::FieldLayer::Far, 1);
    // The inner wall stands close round the boss: kept small enough not to hide it.
    mage.blockingBullet = MakeRock(world, Wall, "bullet_rock_pillar", common::FieldLayer::Near, 0.75f);
}

}  // namespace content
