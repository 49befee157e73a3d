#include "content/WitchMageTemplate.h"

#include "content/BulletParts.h"
#include "content/BulletTemplates.h"
#include "content/CellBulletTemplates.h"
#include "content/FollowingBulletTemplates.h"
#include "content/Layers.h"
#include "content/SortedSprite.h"
#include "engine/World.h"
#include "game/attacks/bullets/WarningCircle.h"
#include "game/enemy/WitchMage.h"

namespace content {

namespace {

using Curved = attacks::bullets::fromToBullet::CurvedFromToBullet;

template <class Kind>
Kind& Existing(engine::World& world, const char* name) {
    return *world.Templates().Get(name).GetComponent<Kind>();
}

// A bottle arcs two units high and smashes on its cell; it hurts only low, at the
// end of its flight, so the player reads where it lands and steps away.
Curved& MakeBottle(engine::World& world, const char* name, const char* sprite, engine::Color tint, float durationInSec) {
    auto [bottle, parts] = BulletParts::Make<Curved>(world, name, Layers::EnemyBullet, sprite);
    parts.spriteRenderer.materialColor = tint;
    bottle.collider2d = parts.collider;
    bottle.maxHeight = 2;
    bottle.heightToAttack = 0.5f;
    bottle.duration = durationInSec;
    bottle.spriteTransform = parts.sprite;
    bottle.shadowTransform = parts.shadow;
    parts.sprite.GetTransform().SetLocalPosition({0, bottle.bulletHeight, 0});
    return bottle;
}

// Her bomb swells red on its cell for a second and a half under three warning rings;
// it is harmless to walk past, what burns is the fire it leaves on the three cells.
attacks::bullets::staticBullet::bomb::BombBullet& MakeBomb(engine::World& world) {
    auto [bomb, parts] = BulletParts::Make<attacks::bullets::staticBullet::bomb::BombBullet>(
        world, WitchMageTemplate::Bomb, Layers::EnemyBullet, "bullet_bomb");
    parts.collider.SetEnabled(false);
    bomb.sprite = parts.spriteRenderer;
    bomb.spriteTransform = parts.sprite;
    bomb.shadowTransform = parts.shadow;
    bomb.maxScale = 1.6f;
    bomb.duration = 1.5f;
    bomb.warningCircle = world.Templates().Get(BulletTemplates::WarningCircle).GetComponent<attacks::bullets::WarningCircle>();
    bomb.warningCircleColor = {1, 0.3f, 0.2f, 0.8f};
    bomb.warningCircleDuration = bomb.duration;
    return bomb;
}

// The shield: a bubble round the witch, drawn in front of her, up only while she is immune.
engine::SceneObject& MakeShield(engine::SceneObject& witch) {
    auto& shield = witch.CreateChild("shield");
    SortedSprite::Add(witch, shield, "witch_shield", 3);
    shield.SetActive(false);
    return shield;
}

}  // namespace

void WitchMageTemplate::Equip(engine::World& world, enemy::WitchMage& witch) {
    // Green poison for the plain bottle, orange for the one that splits, violet for the
    // cloud, gold for the key, red for the bomb: what lands is told by the glass.
    witch.simpleBottle = MakeBottle(world, Bottle, "bullet_bottle", {0.55f, 1, 0.45f, 1}, 1);
    witch.fragBottle = MakeBottle(world, FragBottle, "bullet_bottle", {1, 0.65f, 0.3f, 1}, 1);
    // The pieces hop one cell on either side, quick and low.
    auto& piece = MakeBottle(world, BottlePiece, "bullet_bottle_piece", {1, 0.75f, 0.4f, 1}, 0.6f);
    piece.maxHeight = 1;
    witch.partBullet = piece;
    witch.cloudBottle = MakeBottle(world, CloudBottle, "bullet_bottle", {0.75f, 0.55f, 1, 1}, 1.1f);
    witch.keyBottle = MakeBottle(world, KeyBottle, "bullet_bottle", {1, 0.9f, 0.4f, 1}, 1.1f);
    witch.bombBottle = MakeBottle(world, BombBottle, "bullet_bottle", {1, 0.4f, 0.35f, 1}, 1);
    witch.cloudBullet = Existing<attacks::bullets::followingBullet::cloud::FollowingCloudBullet>(
        world, FollowingBulletTemplates::StormCloud);
    witch.keyBullet =
        Existing<attacks::bullets::followingBullet::key::FollowingBullet>(world, FollowingBulletTemplates::WitchKey);
    witch.bombBullet = MakeBomb(world);
    witch.placedFlameBullet = Existing<attacks::bullets::staticBullet::fire::FireBullet>(world, CellBulletTemplates::Flame);
    witch.shield = MakeShield(witch.Object());
}

}  // namespace content
