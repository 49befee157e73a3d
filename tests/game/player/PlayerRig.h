/*
 * Builds one world holding an arena and a complete player, which tests then move forward frame by
 * frame. The members are set up in declaration order before the constructor body runs: world, shot
 * template, player clone, then references to that clone's components. The arena comes last, in the
 * body, when the player already stands in place. The lists of taken cells are static and so shared
 * by every rig in the process, which is why both ends of a rig's life empty them.
 */
#pragma once

#include <cstdint>

#include "engine/CircleCollider.h"
#include "engine/Clock.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "game/common/FieldPositionHelper.h"
#include "game/common/Health.h"
#include "game/player/ImmortalAnimator.h"
#include "game/player/Player.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerShooter.h"
#include "game/player/TestShot.h"

namespace playertest {

constexpr float Radius = 5;
constexpr int EnemyBulletLayer = 8;

// The player's scene object as a battle scene holds it, cloned from its
// template onto the bottom cell of a ring of radius 5, and the arena measured
// from it. Frames are 0.02 s, one physics step each.
class PlayerRig {
public:
    PlayerRig() {
        common::FieldPositionHelper::TakenPositions.clear();
        common::FieldPositionHelper::TakenNearPositions.clear();
        world.CreateObject("Arena").AddComponent<common::FieldPositionHelper>();
    }

    // Runs before the members are destroyed, so the lists are emptied while the world still
    // exists.
    ~PlayerRig() {
        common::FieldPositionHelper::TakenPositions.clear();
        common::FieldPositionHelper::TakenNearPositions.clear();
    }

    // The frame is an absolute count, not a number of steps; a frame already reached returns at
    // once without stepping.
    void StepUntil(std::int64_t frame) {
        while (engine::Time::FrameCount() < frame) world.Step(0.02f);
    }

    // Something on the given layer lying on the player; it touches in the next physics step.
    engine::SceneObject& Touch(int layer) {
        auto& thing = world.CreateObject("Touching");
        thing.layer = layer;
        // The position is read once, so a player that steps away later leaves the thing behind.
        thing.GetTransform().SetPosition(object.GetTransform().Position());
        thing.AddComponent<engine::CircleCollider>();
        return thing;
    }

    // Must stay the first member: the initialisers below use it, and it is destroyed after them.
    engine::World world;
    TestShot& bullet = MakeShotTemplate(world, "PlayerBullet");
    engine::SceneObject& object = world.Clone(MakePlayerTemplate(world, bullet), {0, -Radius, 0}, 0);
    engine::SpriteRenderer& sprite = *object.GetComponent<engine::SpriteRenderer>();
    common::Health& health = *object.GetComponent<common::Health>();
    player::PlayerMovement& movement = *object.GetComponent<player::PlayerMovement>();
    player::PlayerShooter& shooter = *object.GetComponent<player::PlayerShooter>();
    player::ImmortalAnimator& animator = *object.GetComponent<player::ImmortalAnimator>();
    player::Player& player = *object.GetComponent<player::Player>();

private:
    static engine::SceneObject& MakePlayerTemplate(engine::World& world, TestShot& bullet) {
        auto& t = world.Templates().Create("Player");
        t.tag = "Player";
        t.AddComponent<engine::CircleCollider>();
        auto& sprite = t.AddComponent<engine::SpriteRenderer>();
        auto& health = t.AddComponent<common::Health>();
        health.maxHealth = 3;
        t.AddComponent<player::PlayerMovement>();
        auto& shooter = t.AddComponent<player::PlayerShooter>();
        // Both kinds share one template, so its journal records real and fake shots alike.
        shooter.bullet = bullet;
        shooter.fakeBullet = bullet;
        t.AddComponent<player::ImmortalAnimator>().spriteRenderer = sprite;
        auto& player = t.AddComponent<player::Player>();
        player.health = health;
        player.damageLayers = engine::LayerMask::FromLayers({EnemyBulletLayer});
        return t;
    }
};

}  // namespace playertest
