#include "content/WitchMageTemplate.h"

#include "content/BossParts.h"
#include "content/BulletParts.h"
#include "content/BulletTemplates.h"
#include "content/CellBulletTemplates.h"
#include "content/FollowingBulletTemplates.h"
#include "content/Layers.h"
#include "content/SortedSprite.h"
#include "engine/CircleCollider.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "game/attacks/bullets/followingBullet/cloud/FollowingCloudBullet.h"
#include "game/enemy/WitchMage.h"

namespace content {

namespace {

using Curved = attacks::bullets::fromToBullet::CurvedFromToBullet;
using attacks::bullets::followingBullet::cloud::FollowingCloudBullet;

// The witch opens the third chapter: bottles that land late and split, then a
// shield that only a caught key drops while a storm cloud hunts the player, and
// bombs that set three cells alight, whose dance round the flames and the split
// bottles is the hardest part: kept to about 60 s.
constexpr int WitchMaxHealth = 240;

// A bottle arcs two units high and smashes on its cell; it hurts only low, at the
// end of its flight, so the player reads where it lands and steps away.
Curved& MakeBottle(engine::World& world, const char* name, const char* sprite, engine::Color tint, float durationInSec) {
    auto& bottle = BulletTemplates::MakeCurved(world, name, sprite);
    bottle.spriteTransform->GetComponent<engine::SpriteRenderer>()->materialColor = tint;
    bottle.duration = durationInSec;
    return bottle;
}

// The storm cloud keeps away from the player, drifting to the far side of the
// arena as the player comes round: it strikes only a player who runs into it, and
// then clings to it flashing for a second.
FollowingCloudBullet& MakeStormCloud(engine::World& world) {
    auto [cloud, parts] = BulletParts::Make<FollowingCloudBullet>(world, WitchMageTemplate::StormCloud,
                                                                  Layers::EnemyBullet, "bullet_storm_cloud");
    FollowingBulletTemplates::Wear(cloud, parts);
    cloud.collider2d = parts.collider;
    cloud.direction = FollowingCloudBullet::Direction::FromPlayer;
    cloud.appearDurationInSec = 0.6f;
    cloud.deathDurationInSec = 1;
    // The cloud floats higher than a shot; its lightning hangs under it, drawn just in front.
    parts.sprite.GetTransform().SetLocalPosition({0, 0.9f, 0});
    auto& flash = parts.sprite.CreateChild("lightning");
    flash.GetTransform().SetLocalPosition({0, -0.1f, 0});
    cloud.flashSpriteRenderer = SortedSprite::Add(*parts.sprite.Parent(), flash, "bullet_lightning", 2);
    return cloud;
}

// Her bomb is the cell bomb, harmless to walk past: what burns is the fire it leaves
// on the three cells.
attacks::bullets::staticBullet::bomb::BombBullet& MakeWitchBomb(engine::World& world) {
    auto& bomb = CellBulletTemplates::MakeBomb(world, WitchMageTemplate::Bomb);
    bomb.Object().GetComponent<engine::CircleCollider>()->SetEnabled(false);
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

void WitchMageTemplate::Create(engine::World& world) {
    Equip(world, BossParts::Make<enemy::WitchMage>(world, Name, "witch_mage", "witch_mage_preview", WitchMaxHealth));
}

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
    witch.cloudBullet = MakeStormCloud(world);
    // Her key comes to the player, slowly from the far side and faster as it nears: the
    // player walks to meet it between her bottles.
    witch.keyBullet = FollowingBulletTemplates::MakeKey(
        world, Key, "bullet_witch_key", attacks::bullets::followingBullet::key::FollowingBullet::Direction::ToPlayer);
    witch.bombBullet = MakeWitchBomb(world);
    witch.placedFlameBullet =
        BulletParts::Existing<attacks::bullets::staticBullet::fire::FireBullet>(world, CellBulletTemplates::Flame);
    witch.shield = MakeShield(witch.Object());
}

}  // namespace content
