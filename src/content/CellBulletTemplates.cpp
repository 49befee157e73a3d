#include "content/CellBulletTemplates.h"

#include "content/BulletParts.h"
#include "content/BulletTemplates.h"
#include "content/Layers.h"
#include "engine/World.h"
#include "game/attacks/bullets/WarningCircle.h"
#include "game/attacks/bullets/fallingBullet/blockingPath/ArenaPartFallingBullet.h"
#include "game/attacks/bullets/fallingBullet/bouncing/BouncingBullet.h"
#include "game/attacks/bullets/fallingBullet/floatingBullet/FloatingBullet.h"
#include "game/attacks/bullets/fallingBullet/spikes/FallingBullet.h"
#include "game/attacks/bullets/rotatingBullet/spikes/RotatingFallingBullet.h"
#include "game/attacks/bullets/staticBullet/bomb/BombBullet.h"
#include "game/attacks/bullets/staticBullet/fire/FireBullet.h"
#include "game/attacks/bullets/staticBullet/frozenWall/StaticBullet.h"

namespace content {

namespace {

using attacks::bullets::WarningCircle;
namespace staticBullet = attacks::bullets::staticBullet;
namespace fallingBullet = attacks::bullets::fallingBullet;

// Landing marks: an orange ring that says "something comes down here".
constexpr engine::Color LandingWarning{1, 0.55f, 0.2f, 0.9f};
// A fire, a rock or a spike covers most of its cell.
constexpr float CellBulletRadius = 0.4f;

WarningCircle& TheWarningCircle(engine::World& world) {
    return *world.Templates().Get(BulletTemplates::WarningCircle).GetComponent<WarningCircle>();
}

// Stands on the floor: the picture's foot is on the ground point.
void StandOnFloor(BulletParts& parts) {
    parts.sprite.GetTransform().SetLocalPosition({0, 0, 0});
    parts.collider.radius = CellBulletRadius;
}

// Hangs `height` drawn units above its cell before it comes down.
void HangAbove(BulletParts& parts, float height) {
    parts.sprite.GetTransform().SetLocalPosition({0, height, 0});
    parts.collider.radius = CellBulletRadius;
}

// Flames flicker small and harmless under their warning ring, then flare up to
// the size of the cell and burn; the scales are of the drawn flame.
void MakeFlame(engine::World& world, const char* name, float activeDurationInSec) {
    auto [flame, parts] = BulletParts::Make<staticBullet::fire::FireBullet>(world, name, Layers::EnemyBullet,
                                                                             "bullet_fire");
    StandOnFloor(parts);
    flame.spriteTransform = parts.sprite;
    flame.shadowTransform = parts.shadow;
    flame.collider2d = parts.collider;
    flame.startDurationInSec = 1;  // a full second to see it coming and step away
    flame.activeDurationInSec = activeDurationInSec;
    flame.startMinScale = 0.3f;
    flame.startMaxScale = 0.4f;
    flame.activeMinScale = 0.9f;
    flame.activeMaxScale = 1.05f;
    flame.warningCircle = TheWarningCircle(world);
}

// A rock grows out of the floor in a blink and crumbles as fast when it is pushed out.
void MakeRock(engine::World& world, const char* name, const char* sprite, common::FieldLayer ring, float size) {
    auto [rock, parts] =
        BulletParts::Make<staticBullet::frozenWall::StaticBullet>(world, name, Layers::Wall, sprite);
    StandOnFloor(parts);
    parts.sprite.GetTransform().SetLocalScale({size, size, 1});
    rock.appearDurationInSec = 0.3f;
    rock.deathDurationInSec = 0.35f;
    rock.layer = ring;
    rock.collider2d = parts.collider;
    rock.bulletSpriteRenderer = parts.spriteRenderer;
    rock.shadowSpriteRenderer = parts.shadowRenderer;
    rock.spriteTransform = parts.sprite;
    rock.shadowTransform = parts.shadow;
}

// A bomb set on a cell swells red over a second and a half, its three cells marked all the while.
void MakeCellBomb(engine::World& world) {
    auto [bomb, parts] =
        BulletParts::Make<staticBullet::bomb::BombBullet>(world, CellBulletTemplates::CellBomb, Layers::EnemyBullet,
                                                          "bullet_bomb");
    bomb.sprite = parts.spriteRenderer;
    bomb.spriteTransform = parts.sprite;
    bomb.shadowTransform = parts.shadow;
    bomb.maxScale = 1.6f;
    bomb.duration = 1.5f;
    bomb.warningCircle = TheWarningCircle(world);
    bomb.warningCircleColor = {1, 0.3f, 0.2f, 0.8f};
    bomb.warningCircleDuration = bomb.duration;
}

// A stone spike fades in four units up, drops (slowly, then all at once) and
// breaks; it hurts over the last half of its drop.
void MakeFallingSpike(engine::World& world) {
    auto& spike = CellBulletTemplates::MakeFalling<fallingBullet::spikes::FallingBullet>(
        world, CellBulletTemplates::FallingSpike, "bullet_falling_spike", 4, 2);
    spike.appearDurationInSec = 0.5f;
    spike.fallingDurationInSec = 0.6f;
    spike.waitingBeforeDestroyDurationInSec = 0.3f;
    spike.warningDuration = spike.appearDurationInSec + spike.fallingDurationInSec;
}

// A slab of the arena falls onto an outer cell, blocks it for three seconds and crumbles.
void MakeArenaPart(engine::World& world) {
    auto& part = CellBulletTemplates::MakeFalling<fallingBullet::blockingPath::ArenaPartFallingBullet>(
        world, CellBulletTemplates::ArenaPart, "bullet_arena_part", 4, 2);
    part.fallingDurationInSec = 0.8f;
    part.waitingInSec = 3;
    part.destroyingInSec = 0.4f;
    part.warningCircleDuration = part.fallingDurationInSec;
}

// A slime ball dropped from three units up: it lands at the middle of its fall,
// hops once knee-high and settles. It hurts whenever it is below one unit.
void MakeBouncing(engine::World& world) {
    auto& ball = CellBulletTemplates::MakeFalling<fallingBullet::bouncing::BouncingBullet>(
        world, CellBulletTemplates::Bouncing, "bullet_bouncing", 3, 1);
    ball.appearDurationInSec = 0.45f;
    ball.fallingDurationInSec = 1;
    // The share of the way down: down by the middle, up to a fifth of the height, down again.
    ball.animationCurve = tween::Curve{{0, 0, 0, 0}, {0.5f, 1, 4, -2.2f}, {0.72f, 0.8f, 0, 0}, {1, 1, 2.2f, 0}};
}

// A spike that slides a few cells round the ring while it drops, with its landing cell marked.
void MakeRotatingSpike(engine::World& world) {
    auto [spike, parts] = BulletParts::Make<attacks::bullets::rotatingBullet::spikes::RotatingFallingBullet>(
        world, CellBulletTemplates::RotatingSpike, Layers::EnemyBullet, "bullet_falling_spike");
    HangAbove(parts, 3);
    spike.collider2d = parts.collider;
    spike.sprite = parts.spriteRenderer;
    spike.shadow = parts.shadowRenderer;
    spike.spriteTransform = parts.sprite;
    spike.shadowTransform = parts.shadow;
    spike.minShadowScale = 0.3f;
    spike.heightToAttack = 1;
    spike.durationInSec = 1;
    spike.waitingDurationInSec = 0.3f;
    spike.deathDurationInSec = 0.3f;
    spike.warningCircle = TheWarningCircle(world);
    spike.warningCircleColor = LandingWarning;
    spike.warningDuration = spike.durationInSec;
}

// A bubble that rises two units out of its cell, bobs and sinks back; it hurts below one unit.
// It rises quickly (0.2 s below one unit), so a player can step onto a cell whose bubble just rose.
void MakeFloating(engine::World& world) {
    auto [bubble, parts] = BulletParts::Make<fallingBullet::floatingBullet::FloatingBullet>(
        world, CellBulletTemplates::Floating, Layers::EnemyBullet, "bullet_floating");
    HangAbove(parts, 2);
    bubble.idleSprite = engine::Sprite{"bullet_floating"};
    bubble.movingSprite = engine::Sprite{"bullet_floating_moving"};
    bubble.sprite = parts.spriteRenderer;
    bubble.spriteTransform = parts.sprite;
    bubble.shadowTransform = parts.shadow;
    bubble.collider2d = parts.collider;
    bubble.heightToAttack = 1;
    bubble.appearDurationInSec = 0.4f;
    bubble.fallingDurationInSec = 0.6f;
    bubble.waitingBeforeDestroyDurationInSec = 1;
}

}  // namespace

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
    falling.warningCircle = TheWarningCircle(world);
    falling.warningCircleColor = LandingWarning;
    return falling;
}

template fallingBullet::spikes::FallingBullet& CellBulletTemplates::MakeFalling(engine::World&, const char*,
                                                                                const char*, float, int);
template fallingBullet::blockingPath::ArenaPartFallingBullet& CellBulletTemplates::MakeFalling(engine::World&,
                                                                                              const char*,
                                                                                              const char*, float, int);
template fallingBullet::bouncing::BouncingBullet& CellBulletTemplates::MakeFalling(engine::World&, const char*,
                                                                                   const char*, float, int);

void CellBulletTemplates::Create(engine::World& world) {
    // Three seconds of burning: the circle closes behind the player and leaves it three cells ahead to stand on.
    MakeFlame(world, Flame, 1);
    MakeFlame(world, LongFlame, 3);
    // The lich's random fires burn 0.8 s on the upper cells, one at a time, so the
    // player driven up there by the sweep always has a cell beside it to step to: one
    // comes every 1.3 s, so two never burn at once.
    MakeFlame(world, LichFire, 0.8f);
    // Its sweep crosses the bottom cell 0.3 s a cell: each fire burns only a moment, so
    // there is a gap behind it to slip into and reach the essence.
    MakeFlame(world, LichSweepFire, 0.5f);
    // Its rings come a second apart on alternate cells: a ring burns out before the next
    // one flares, so one step each second keeps the player clear.
    MakeFlame(world, LichRageFire, 0.7f);
    MakeRock(world, RockBoulder, "bullet_rock", common::FieldLayer::Far, 1);
    // The inner wall stands close round the boss: kept small enough not to hide it.
    MakeRock(world, RockWall, "bullet_rock_pillar", common::FieldLayer::Near, 0.75f);
    MakeCellBomb(world);
    MakeFallingSpike(world);
    MakeArenaPart(world);
    MakeBouncing(world);
    MakeRotatingSpike(world);
    MakeFloating(world);
}

}  // namespace content
