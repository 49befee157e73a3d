#pragma once

#include <string>

#include "content/BossTemplates.h"
#include "content/BulletTemplates.h"
#include "content/CellBulletTemplates.h"
#include "content/Layers.h"
#include "engine/CircleCollider.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "game/attacks/bullets/IFromToBullet.h"
#include "game/attacks/bullets/core/Bullet.h"
#include "game/common/FieldPositionHelper.h"

namespace attacktest {

// How one bullet ended, as its three streams told.
struct Endings {
    int destroyed = 0;
    int collided = 0;
    int forced = 0;

    void Listen(attacks::bullets::core::Bullet& bullet) {
        bullet.OnDestroy([this] { ++destroyed; });
        bullet.OnCollideDestroy([this] { ++collided; });
        bullet.OnForceDestroy([this] { ++forced; });
    }
    bool operator==(const Endings&) const = default;
};

// A headless battle arena: the battle layers, a stand-in player on the bottom
// cell of a ring of radius 4 with a trigger around it, the rings measured from
// it, and the game's bullet templates: the shared ones and each boss's own.
class BattleField {
public:
    static constexpr float Radius = 4;
    static constexpr float Step = 0.02f;  // one physics step per frame

    BattleField() {
        content::Layers::SetUpBattleCollisions(world);
        player.tag = "Player";
        player.layer = content::Layers::Player;
        player.GetTransform().SetPosition({0, -Radius, 0});
        playerCollider.radius = 0.5f;
        world.CreateObject("field").AddComponent<common::FieldPositionHelper>();
        content::BulletTemplates::Create(world);
        content::CellBulletTemplates::Create(world);
        content::BossTemplates::Create(world);
    }

    template <class Kind>
    Kind& Template(const char* name) {
        return *world.Templates().Get(name).GetComponent<Kind>();
    }

    // Fires a bullet of the template and listens to how it ends.
    engine::SceneObject& Fire(attacks::bullets::IFromToBullet& bulletTemplate, const data::PositionData& from,
                              const data::PositionData& to, float speedScale, Endings& endings) {
        engine::SceneObject& clone = bulletTemplate.NewInstance(from, to, speedScale);
        endings.Listen(*clone.GetComponent<attacks::bullets::core::Bullet>());
        return clone;
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) world.Step(Step);
    }

    static const data::PositionData& Cell(int angle) {
        return common::FieldPositionHelper::GetPosByAngle(common::FieldLayer::Far, angle);
    }

    engine::World world;
    engine::SceneObject& player = world.CreateObject("player");
    engine::CircleCollider& playerCollider = player.AddComponent<engine::CircleCollider>();
};

}  // namespace attacktest
