#include "content/PlayerTemplate.h"

#include "content/BulletTemplates.h"
#include "content/Layers.h"
#include "content/SortedSprite.h"
#include "content/SoundClips.h"
#include "content/SoundSetup.h"
#include "engine/CircleCollider.h"
#include "engine/LayerMask.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "game/attacks/bullets/core/Bullet.h"
#include "game/common/Health.h"
#include "game/common/PositionTransform.h"
#include "game/player/ImmortalAnimator.h"
#include "game/player/Player.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerShooter.h"
#include "game/player/PlayerSprite.h"

namespace content {

namespace {

// Three hits and the battle is lost; the grade of a win is what is left.
constexpr int PlayerMaxHealth = 3;
// Smaller than a cell, so a shot at the next cell passes by.
constexpr float ColliderRadius = 0.3f;
// The movement, shooting and immortality keep their defaults: a 0.1 s step with a
// 0.12 s recharge dodges a shot seen leaving the centre, 6 to 7 shots a second while
// standing, and 2 s of blinking after a hit.

}  // namespace

void PlayerTemplate::Create(engine::World& world) {
    auto& root = world.Templates().Create(Name);
    root.tag = Tag;
    root.layer = Layers::Player;
    root.GetTransform().SetPosition(StartPosition);

    auto& health = root.AddComponent<common::Health>();
    health.maxHealth = PlayerMaxHealth;
    root.AddComponent<engine::CircleCollider>().radius = ColliderRadius;
    root.AddComponent<player::PlayerMovement>();

    auto& shooter = root.AddComponent<player::PlayerShooter>();
    auto& playerBullet = *world.Templates().Get(BulletTemplates::Player).GetComponent<attacks::bullets::core::Bullet>();
    shooter.bullet = playerBullet;
    // No separate kind yet for the tutorial's fake shot: it looks like the real one.
    shooter.fakeBullet = playerBullet;

    auto& view = root.CreateChild("view");
    view.AddComponent<common::PositionTransform>().parentObject = root;
    SortedSprite::Add(view, view.CreateChild("shadow"), "shadow", 0);
    auto& body = SortedSprite::Add(view, view.CreateChild("body"), "player_back", 1);

    auto& immortalAnimator = root.AddComponent<player::ImmortalAnimator>();
    immortalAnimator.spriteRenderer = body;
    auto& sprite = root.AddComponent<player::PlayerSprite>();
    sprite.spriteRenderer = body;
    sprite.frontSprite = engine::Sprite{"player_front"};
    sprite.backSprite = engine::Sprite{"player_back"};
    // Below the centre line the hero has its back to us, facing the boss.
    sprite.yBorderPosition = 0;

    auto& player = root.AddComponent<player::Player>();
    player.damageLayers = engine::LayerMask::FromLayers({Layers::EnemyBullet, Layers::ShootableBullet});
    player.health = health;
    SoundSetup::AddDamageSound(root, SoundClips::PlayerHit);
    SoundSetup::AddPlayerSounds(root);
}

}  // namespace content
