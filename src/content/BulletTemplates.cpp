#include "content/BulletTemplates.h"

#include "content/BulletParts.h"
#include "content/Layers.h"
#include "content/SortedSprite.h"
#include "engine/CircleCollider.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "game/attacks/bullets/WarningCircle.h"
#include "game/attacks/bullets/fromToBullet/BlockedBombFromToBullet.h"
#include "game/attacks/bullets/fromToBullet/BombFromToBullet.h"
#include "game/attacks/bullets/fromToBullet/CloudFromToBullet.h"
#include "game/attacks/bullets/fromToBullet/CurvedFromToBullet.h"
#include "game/attacks/bullets/fromToBullet/EssenceFromToBullet.h"
#include "game/attacks/bullets/fromToBullet/PlainFromToBullet.h"
#include "game/attacks/bullets/fromToBullet/ScalingFromToBullet.h"
#include "game/attacks/bullets/fromToBullet/ShieldFromToBullet.h"

namespace content {

namespace fromTo = attacks::bullets::fromToBullet;

namespace {

// The floor marks lie under everything that stands on the arena.
constexpr int FloorMarkOrder = -500;
// The arena seen at an angle: what lies flat on it is drawn squashed.
constexpr engine::Vec3 FlatOnFloor{1, 0.8f, 1};

template <class Kind>
std::pair<Kind&, BulletParts> MakeBullet(engine::World& world, const char* name, int layer, const char* sprite) {
    return BulletParts::Make<Kind>(world, name, layer, sprite);
}

attacks::bullets::WarningCircle& MakeWarningCircle(engine::World& world) {
    auto& root = world.Templates().Create(BulletTemplates::WarningCircle);
    root.tag = BulletTemplates::WarningCircle;
    auto& circle = root.AddComponent<attacks::bullets::WarningCircle>();
    auto& view = BulletParts::AddView(root);
    view.GetTransform().SetLocalScale(FlatOnFloor);
    auto& mark = view.CreateChild("circle");
    auto& renderer = mark.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = engine::Sprite{"warning_circle"};
    renderer.sortingOrder = FloorMarkOrder;
    circle.spriteRenderer = renderer;
    circle.transformToScale = mark;
    circle.scaleFrom = 0.2f;
    circle.scaleTo = 1;
    return circle;
}

void MakePlain(engine::World& world, const char* name, int layer, const char* sprite) {
    auto [bullet, parts] = MakeBullet<fromTo::PlainFromToBullet>(world, name, layer, sprite);
    bullet.rotateByDirection = true;
    bullet.bulletSpriteRenderer = parts.spriteRenderer;
    bullet.shadowSpriteRenderer = parts.shadowRenderer;
    bullet.spriteTransform = parts.sprite;
    bullet.collider2d = parts.collider;
}

// The scaling shot, also drawn as the cat mage's spike.
void MakeScaling(engine::World& world, const char* name, const char* sprite) {
    auto [bullet, parts] = MakeBullet<fromTo::ScalingFromToBullet>(world, name, Layers::EnemyBullet, sprite);
    bullet.bulletSpriteRenderer = parts.spriteRenderer;
    bullet.shadowSpriteRenderer = parts.shadowRenderer;
    bullet.spriteTransform = parts.sprite;
    bullet.shadowTransform = parts.shadow;
    bullet.collider2d = parts.collider;
}

void MakeShield(engine::World& world) {
    auto [bullet, parts] =
        MakeBullet<fromTo::ShieldFromToBullet>(world, BulletTemplates::Shield, Layers::EnemyBullet, "bullet_shield");
    bullet.fromY = 0;  // rises out of the floor to its flight height
    bullet.bulletSpriteRenderer = parts.spriteRenderer;
    bullet.shadowSpriteRenderer = parts.shadowRenderer;
    bullet.spriteTransform = parts.sprite;
    bullet.collider2d = parts.collider;
}

// The essence is something to catch: it touches the player without hurting it. It reaches its
// cell about half a second after it leaves and waits there two and a half seconds: time enough to
// run half round the ring to it, which the lich asks for once its first phase is over, or to
// wait for the sweep to pass the bottom cell before it.
void MakeEssence(engine::World& world) {
    auto [bullet, parts] = MakeBullet<fromTo::EssenceFromToBullet>(world, BulletTemplates::Essence, Layers::Pickup,
                                                                   "bullet_essence");
    bullet.waitSec = 2.5f;
    parts.collider.radius = 0.45f;  // a little generous: reaching it is the reward
}

// The lich's waves are slow, a second and a half from the centre to the ring: seven of them
// 0.1 s apart would leave no way out at the speed of a single shot, but slow, there is time to
// see which way the wave runs and step back through the cell it began on.
void MakeLichWave(engine::World& world) {
    MakePlain(world, BulletTemplates::LichWave, Layers::EnemyBullet, "bullet_simple");
    world.Templates().Get(BulletTemplates::LichWave).GetComponent<fromTo::PlainFromToBullet>()->duration = 1.5f;
}

// The big star flies from the essence's cell into the lich at the player's shot speed.
void MakeLichBigBullet(engine::World& world) {
    MakePlain(world, BulletTemplates::LichBigBullet, Layers::PlayerBullet, "bullet_big_star");
    world.Templates().Get(BulletTemplates::LichBigBullet).tag = "SpecialBullet";
}

fromTo::CurvedFromToBullet& MakeCurved(engine::World& world, const char* name) {
    auto [bullet, parts] = MakeBullet<fromTo::CurvedFromToBullet>(world, name, Layers::EnemyBullet, "bullet_curved");
    bullet.collider2d = parts.collider;
    bullet.maxHeight = 2;
    bullet.heightToAttack = 0.5f;
    bullet.spriteTransform = parts.sprite;
    bullet.shadowTransform = parts.shadow;
    // It lies on the ground where it lands.
    parts.sprite.GetTransform().SetLocalPosition({0, bullet.bulletHeight, 0});
    return bullet;
}

// The frog mage's flask is thrown hard: at its 0.8 speed scale it lands about half a
// second after it leaves, so a player has to step as soon as it is thrown, and it
// can hit from a little higher up.
void MakeFrogFlask(engine::World& world) {
    auto& flask = MakeCurved(world, BulletTemplates::FrogFlask);
    flask.duration = 0.65f;
    flask.heightToAttack = 0.8f;
    flask.Object().GetComponent<engine::CircleCollider>()->radius = 0.4f;  // a splash wider than the flask
}

void MakeCloud(engine::World& world) {
    auto [bullet, parts] =
        MakeBullet<fromTo::CloudFromToBullet>(world, BulletTemplates::Cloud, Layers::EnemyBullet, "bullet_cloud");
    // A cloud casts no shadow of its own.
    parts.shadowRenderer.sprite = engine::Sprite{};
    bullet.bulletSpriteRenderer = parts.spriteRenderer;
    bullet.spriteTransform = parts.sprite;
    bullet.ease = tween::Ease::OutSine;
}

void MakeBlockedBomb(engine::World& world, attacks::bullets::WarningCircle& warningCircle) {
    auto [bullet, parts] = MakeBullet<fromTo::BlockedBombFromToBullet>(world, BulletTemplates::BlockedBomb,
                                                                       Layers::EnemyBullet, "bullet_bomb_blocked");
    bullet.warningCircle = warningCircle;
    bullet.warningCircleDuration = bullet.duration;
    bullet.warningCircleColor = {1, 0.3f, 0.2f, 0.8f};
}

void MakeBomb(engine::World& world) {
    auto [bullet, parts] =
        MakeBullet<fromTo::BombFromToBullet>(world, BulletTemplates::Bomb, Layers::EnemyBullet, "bullet_bomb");
    bullet.spriteTransform = parts.sprite;
    bullet.shadowTransform = parts.shadow;
}

}  // namespace

void BulletTemplates::Create(engine::World& world) {
    MakePlain(world, Plain, Layers::EnemyBullet, "bullet_simple");
    MakePlain(world, Player, Layers::PlayerBullet, "player_bullet");
    MakeScaling(world, Scaling, "bullet_scaling");
    MakeScaling(world, Spike, "bullet_spike");
    MakeShield(world);
    MakeEssence(world);
    MakeLichBigBullet(world);
    MakeLichWave(world);
    MakeCurved(world, Curved);
    MakeFrogFlask(world);
    MakeCloud(world);
    MakeBlockedBomb(world, MakeWarningCircle(world));
    MakeBomb(world);
}

}  // namespace content
