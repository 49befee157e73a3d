#include "content/FrogMageTemplate.h"

#include "content/BossParts.h"
#include "content/BulletTemplates.h"
#include "content/CellBulletTemplates.h"
#include "engine/CircleCollider.h"
#include "game/attacks/bullets/fallingBullet/bouncing/BouncingBullet.h"
#include "game/enemy/FrogMage.h"

namespace content {

namespace {

// The frog mage lobs flasks that land fast and slime that bounces; its double
// spiral at the end is a beam to slip through twice a turn. About 75 s, a good
// part of it in the spiral.
constexpr int FrogMaxHealth = 400;

// The flask is thrown hard: at its 0.8 speed scale it lands about half a second
// after it leaves, so a player has to step as soon as it is thrown, and it can hit
// from a little higher up.
attacks::bullets::fromToBullet::CurvedFromToBullet& MakeFlask(engine::World& world) {
    auto& flask = BulletTemplates::MakeCurved(world, FrogMageTemplate::Flask, "bullet_curved");
    flask.duration = 0.65f;
    flask.heightToAttack = 0.8f;
    flask.Object().GetComponent<engine::CircleCollider>()->radius = 0.4f;  // a splash wider than the flask
    return flask;
}

// A slime ball dropped from three units up: it lands at the middle of its fall,
// hops once knee-high and settles. It hurts whenever it is below one unit.
attacks::bullets::fallingBullet::bouncing::BouncingBullet& MakeSlime(engine::World& world) {
    auto& ball = CellBulletTemplates::MakeFalling<attacks::bullets::fallingBullet::bouncing::BouncingBullet>(
        world, FrogMageTemplate::Slime, "bullet_bouncing", 3, 1);
    ball.appearDurationInSec = 0.45f;
    ball.fallingDurationInSec = 1;
    // The share of the way down: down by the middle, up to a fifth of the height, down again.
    ball.animationCurve = tween::Curve{{0, 0, 0, 0}, {0.5f, 1, 4, -2.2f}, {0.72f, 0.8f, 0, 0}, {1, 1, 2.2f, 0}};
    return ball;
}

}  // namespace

void FrogMageTemplate::Create(engine::World& world) {
    Equip(world, BossParts::Make<enemy::FrogMage>(world, Name, "frog_mage", "frog_mage_preview", FrogMaxHealth));
}

void FrogMageTemplate::Equip(engine::World& world, enemy::FrogMage& mage) {
    mage.simpleBullet = MakeFlask(world);
    mage.fallingBullet = MakeSlime(world);
}

}  // namespace content
