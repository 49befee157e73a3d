#pragma once

#include "content/Layers.h"
#include "engine/LayerMask.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "game/common/Health.h"

namespace content {

// What every boss template is made of: its boss component on a logical object of
// the enemy layer, cloned at the arena's centre by the battle, with its hit points,
// a round collider the player's shots hit, and its picture over a large shadow,
// breathing, flashing when hit and fading while the player is behind it.
struct BossParts {
    // A boss of that kind, named `name`, with `maxHealth` hit points; the picture is the
    // sprite `sprite`, the level board shows `preview`. Its picture is the root's "body" child.
    template <class Boss>
    static Boss& Make(engine::World& world, const char* name, const char* sprite, const char* preview,
                      int maxHealth) {
        engine::SceneObject& root = MakeBody(world, name, sprite, preview, maxHealth);
        auto& boss = root.AddComponent<Boss>();
        boss.damageLayers = engine::LayerMask::FromLayers({Layers::PlayerBullet});
        boss.health = root.GetComponent<common::Health>();
        return boss;
    }

private:
    // The template root with everything but the boss component.
    static engine::SceneObject& MakeBody(engine::World& world, const char* name, const char* sprite,
                                         const char* preview, int maxHealth);
};

}  // namespace content
