/*
 * Builds the shared travelling bullets and the warning circle as named templates. The bullets
 * start from BulletParts::Make, which creates the root, collider, shadow and picture; each maker
 * then points the kind's fields at those parts. The two lookups at the end find a finished
 * template by name, so Create has to run before either is called.
 */
#include "content/BulletTemplates.h"

#include "content/BulletParts.h"
#include "content/Layers.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "game/attacks/bullets/fromToBullet/BombFromToBullet.h"
#include "game/attacks/bullets/fromToBullet/CloudFromToBullet.h"

namespace content {

namespace fromTo = attacks::bullets::fromToBullet;

namespace {

// The floor marks lie under everything that stands on the arena.
constexpr int FloorMarkOrder = -500;
// The arena seen at an angle: what lies flat on it is drawn squashed.
constexpr engine::Vec3 FlatOnFloor{1, 0.8f, 1};

// Built by hand instead of through BulletParts::Make, because a mark on the floor needs no
// collider, physics layer or shadow.
void MakeWarningCircle(engine::World& world) {
    auto& root = world.Templates().Create(BulletTemplates::WarningCircle);
    root.tag = BulletTemplates::WarningCircle;
    auto& circle = root.AddComponent<attacks::bullets::WarningCircle>();
    auto& view = BulletParts::AddView(root);
    // The squash sits on the view and the growth on its child, so the two scales multiply and
    // neither overwrites the other: at 0.2 the ring is drawn 0.2 wide and 0.16 high, at 1 it is 1
    // by 0.8.
    view.GetTransform().SetLocalScale(FlatOnFloor);
    auto& mark = view.CreateChild("circle");
    auto& renderer = mark.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = engine::Sprite{"warning_circle"};
    // A fixed order instead of SortedSprite: -500 is above the arena floor at -1000, so the mark
    // is neither hidden by the floor nor sorted among the things standing on it.
    renderer.sortingOrder = FloorMarkOrder;
    circle.spriteRenderer = renderer;
    circle.transformToScale = mark;
    circle.scaleFrom = 0.2f;
    circle.scaleTo = 1;
}

void MakeCloud(engine::World& world) {
    auto [bullet, parts] = BulletParts::Make<fromTo::CloudFromToBullet>(world, BulletTemplates::Cloud,
                                                                         Layers::EnemyBullet, "bullet_cloud");
    // A cloud casts no shadow of its own.
    parts.shadowRenderer.sprite = engine::Sprite{};
    bullet.bulletSpriteRenderer = parts.spriteRenderer;
    bullet.spriteTransform = parts.sprite;
    bullet.ease = tween::Ease::OutSine;
}

void MakeBomb(engine::World& world) {
    auto [bullet, parts] =
        BulletParts::Make<fromTo::BombFromToBullet>(world, BulletTemplates::Bomb, Layers::EnemyBullet, "bullet_bomb");
    bullet.spriteTransform = parts.sprite;
    bullet.shadowTransform = parts.shadow;
}

}  // namespace

// The layer is a parameter because the same maker serves both sides: Create passes EnemyBullet for
// the bosses' shot and PlayerBullet for the player's. The result is the template itself, so a
// caller that changes it changes what is cloned afterwards.
fromTo::PlainFromToBullet& BulletTemplates::MakePlain(engine::World& world, const char* name, int layer,
                                                      const char* sprite) {
    auto [bullet, parts] = BulletParts::Make<fromTo::PlainFromToBullet>(world, name, layer, sprite);
    bullet.rotateByDirection = true;
    bullet.bulletSpriteRenderer = parts.spriteRenderer;
    bullet.shadowSpriteRenderer = parts.shadowRenderer;
    bullet.spriteTransform = parts.sprite;
    bullet.collider2d = parts.collider;
    return bullet;
}

// Unlike the plain shot, this kind also gets the shadow's transform, not only its renderer.
fromTo::ScalingFromToBullet& BulletTemplates::MakeScaling(engine::World& world, const char* name,
                                                          const char* sprite) {
    auto [bullet, parts] = BulletParts::Make<fromTo::ScalingFromToBullet>(world, name, Layers::EnemyBullet, sprite);
    bullet.bulletSpriteRenderer = parts.spriteRenderer;
    bullet.shadowSpriteRenderer = parts.shadowRenderer;
    bullet.spriteTransform = parts.sprite;
    bullet.shadowTransform = parts.shadow;
    bullet.collider2d = parts.collider;
    return bullet;
}

fromTo::CurvedFromToBullet& BulletTemplates::MakeCurved(engine::World& world, const char* name,
                                                        const char* sprite) {
    auto [bullet, parts] = BulletParts::Make<fromTo::CurvedFromToBullet>(world, name, Layers::EnemyBullet, sprite);
    bullet.collider2d = parts.collider;
    bullet.maxHeight = 2;
    // With the peak at 2, only the lowest quarter of the height hurts, so the shot passes over the
    // cells it crosses high up.
    bullet.heightToAttack = 0.5f;
    bullet.spriteTransform = parts.sprite;
    bullet.shadowTransform = parts.shadow;
    // It lies on the ground where it lands.
    parts.sprite.GetTransform().SetLocalPosition({0, bullet.bulletHeight, 0});
    return bullet;
}

// The template must already exist and have been made as this kind, since the lookup result is
// dereferenced at once.
fromTo::PlainFromToBullet& BulletTemplates::ThePlainShot(engine::World& world) {
    return BulletParts::Existing<fromTo::PlainFromToBullet>(world, Plain);
}

attacks::bullets::WarningCircle& BulletTemplates::TheWarningCircle(engine::World& world) {
    return BulletParts::Existing<attacks::bullets::WarningCircle>(world, WarningCircle);
}

// The order within this list is free, as no maker here looks up another's template. The whole list
// must come before CellBulletTemplates::Create, whose makers fetch the warning circle.
void BulletTemplates::Create(engine::World& world) {
    MakePlain(world, Plain, Layers::EnemyBullet, "bullet_simple");
    MakePlain(world, Player, Layers::PlayerBullet, "player_bullet");
    MakeScaling(world, Scaling, "bullet_scaling");
    MakeCurved(world, Curved, "bullet_curved");
    MakeCloud(world);
    MakeWarningCircle(world);
    MakeBomb(world);
}

}  // namespace content
