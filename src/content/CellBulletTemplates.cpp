/*
 * Builds the bullets that stand on one cell or drop onto it. Each maker takes the common parts
 * from BulletParts::Make, corrects the picture's height and the collider where its kind needs it,
 * and hands the parts to the bullet. They all borrow the one warning circle template, so
 * BulletTemplates::Create has to run first. Bosses' own cell bullets can be made with the same
 * public makers, and the three registered here are the shared ones.
 */
#include "content/CellBulletTemplates.h"

#include "content/BulletTemplates.h"
#include "content/Layers.h"
#include "engine/World.h"
#include "game/attacks/bullets/fallingBullet/blockingPath/ArenaPartFallingBullet.h"
#include "game/attacks/bullets/fallingBullet/bouncing/BouncingBullet.h"
#include "game/attacks/bullets/fallingBullet/spikes/FallingBullet.h"

namespace content {

namespace {

namespace staticBullet = attacks::bullets::staticBullet;
namespace fallingBullet = attacks::bullets::fallingBullet;

// A fire, a rock or a spike covers most of its cell.
constexpr float CellBulletRadius = 0.4f;

// A stone spike fades in four units up, drops (slowly, then all at once) and
// breaks; it hurts over the last half of its drop.
void MakeFallingSpike(engine::World& world) {
    // It starts 4 units up and hurts below 2, which gives the last half of the drop.
    auto& spike = CellBulletTemplates::MakeFalling<fallingBullet::spikes::FallingBullet>(
        world, CellBulletTemplates::FallingSpike, "bullet_falling_spike", 4, 2);
    spike.appearDurationInSec = 0.5f;
    spike.fallingDurationInSec = 0.6f;
    spike.waitingBeforeDestroyDurationInSec = 0.3f;
    // Summed from the two phases so the ring lasts until the landing: 0.5 + 0.6 = 1.1 s. The 0.3 s
    // the broken spike stays is not marked. Set it after both durations, or it would add up old
    // values.
    spike.warningDuration = spike.appearDurationInSec + spike.fallingDurationInSec;
}

}  // namespace

// Undoes the raised flight position from BulletParts::Make and widens the collider from 0.25 to
// 0.4. BulletParts holds references, so the changes reach the template itself.
void CellBulletTemplates::StandOnFloor(BulletParts& parts) {
    parts.sprite.GetTransform().SetLocalPosition({0, 0, 0});
    parts.collider.radius = CellBulletRadius;
}

// Only the picture is lifted. The collider and shadow stay at the ground point from the start, so
// it is heightToAttack, not the collider's place, that decides when a falling bullet hurts.
void CellBulletTemplates::HangAbove(BulletParts& parts, float height) {
    parts.sprite.GetTransform().SetLocalPosition({0, height, 0});
    parts.collider.radius = CellBulletRadius;
}

// The scales are of the drawn flame.
staticBullet::fire::FireBullet& CellBulletTemplates::MakeFlame(engine::World& world, const char* name,
                                                               float activeDurationInSec) {
    auto [flame, parts] = BulletParts::Make<staticBullet::fire::FireBullet>(world, name, Layers::EnemyBullet,
                                                                             "bullet_fire");
    StandOnFloor(parts);
    flame.spriteTransform = parts.sprite;
    flame.shadowTransform = parts.shadow;
    flame.collider2d = parts.collider;
    flame.startDurationInSec = 1;  // a full second to see it coming and step away
    flame.activeDurationInSec = activeDurationInSec;
    // The two scale ranges do not overlap: at most 0.4 while harmless, at least 0.9 while burning,
    // so the player can tell the phases apart by size.
    flame.startMinScale = 0.3f;
    flame.startMaxScale = 0.4f;
    flame.activeMinScale = 0.9f;
    flame.activeMaxScale = 1.05f;
    flame.warningCircle = BulletTemplates::TheWarningCircle(world);
    return flame;
}

// Skips StandOnFloor, so the picture keeps the raised position and the collider the default radius
// from BulletParts::Make.
staticBullet::bomb::BombBullet& CellBulletTemplates::MakeBomb(engine::World& world, const char* name) {
    auto [bomb, parts] =
        BulletParts::Make<staticBullet::bomb::BombBullet>(world, name, Layers::EnemyBullet, "bullet_bomb");
    bomb.sprite = parts.spriteRenderer;
    bomb.spriteTransform = parts.sprite;
    bomb.shadowTransform = parts.shadow;
    bomb.maxScale = 1.6f;
    bomb.duration = 1.5f;
    bomb.warningCircle = BulletTemplates::TheWarningCircle(world);
    bomb.warningCircleColor = {1, 0.3f, 0.2f, 0.8f};
    // Tied to the swelling time, so changing the duration keeps the mark in step with the bomb.
    bomb.warningCircleDuration = bomb.duration;
    return bomb;
}

// Kind must have all the fields set below. heightToAttack is a whole number of units, while height
// may be fractional.
template <class Kind>
Kind& CellBulletTemplates::MakeFalling(engine::World& world, const char* name, const char* sprite, float height,
                                       int heightToAttack) {
    auto [falling, parts] = BulletParts::Make<Kind>(world, name, Layers::EnemyBullet, sprite);
    HangAbove(parts, height);
    falling.bulletSpriteRenderer = parts.spriteRenderer;
    falling.shadowSpriteRenderer = parts.shadowRenderer;
    falling.spriteTransform = parts.sprite;
    falling.shadowTransform = parts.shadow;
    falling.collider2d = parts.collider;
    falling.heightToAttack = heightToAttack;
    falling.minShadowScale = 0.3f;
    falling.warningCircle = BulletTemplates::TheWarningCircle(world);
    falling.warningCircleColor = LandingWarning;
    return falling;
}

// The template's body is only in this file, so each kind used elsewhere has to be instantiated
// here. A new falling kind needs its own line, or its callers compile but fail to link.
template fallingBullet::spikes::FallingBullet& CellBulletTemplates::MakeFalling(engine::World&, const char*,
                                                                                const char*, float, int);
template fallingBullet::blockingPath::ArenaPartFallingBullet& CellBulletTemplates::MakeFalling(engine::World&,
                                                                                              const char*,
                                                                                              const char*, float, int);
template fallingBullet::bouncing::BouncingBullet& CellBulletTemplates::MakeFalling(engine::World&, const char*,
                                                                                   const char*, float, int);

// The shared flame burns for 1 s after its 1 s warning, so it holds its cell for two seconds in
// all.
void CellBulletTemplates::Create(engine::World& world) {
    MakeFlame(world, Flame, 1);
    MakeBomb(world, CellBomb);
    MakeFallingSpike(world);
}

}  // namespace content
