#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "content/BulletTemplates.h"
#include "content/CellBulletTemplates.h"
#include "content/Layers.h"
#include "engine/CircleCollider.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "game/attacks/bullets/IFromToBullet.h"
#include "game/attacks/bullets/PositionBullet.h"
#include "game/attacks/bullets/core/Bullet.h"
#include "game/common/FieldPositionHelper.h"
#include "game/common/Health.h"
#include "game/enemy/common/RandomAttacks.h"
#include "rx/SubscriptionBag.h"

namespace magetest {

// A bullet a boss made: the frame, its template, and the cell it was aimed at or made onto.
struct Spawn {
    std::int64_t frame;
    std::string name;
    int angle;
    bool operator==(const Spawn&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Spawn& s) {
    return os << "{" << s.frame << ", " << s.name << ", " << s.angle << "}";
}

using Spawns = std::vector<Spawn>;

// A headless battle with the game's real bullet templates: the player's object
// (tagged, on the player's layer, with a trigger) on the bottom cell of a ring of
// radius 4, and a journal of every bullet made and every random draw. Frames are
// 1/60 s, so each frame is one tick of a boss that ticks every frame.
class MageRig {
public:
    static constexpr float Radius = 4;
    static constexpr int BottomCell = 270;
    static constexpr float Frame = 1.0f / 60;

    MageRig() {
        ClearCells();
        engine::Random::Seed(1);
        content::Layers::SetUpBattleCollisions(world);
        player.tag = "Player";
        player.layer = content::Layers::Player;
        player.GetTransform().SetPosition({0, -Radius, 0});
        player.AddComponent<engine::CircleCollider>().radius = 0.5f;
        world.CreateObject("Field").AddComponent<common::FieldPositionHelper>();
        content::BulletTemplates::Create(world);
        content::CellBulletTemplates::Create(world);
        world.ObserveComponentCreated().Subscribe([this](engine::Component* c) { Record(*c); }).AddTo(bag);
        enemy::common::RandomAttacks::ObserveAttackChosen().Subscribe([this](int i) { draws.push_back(i); }).AddTo(bag);
    }
    ~MageRig() { ClearCells(); }

    // A boss of the given kind and hit points on a template armed by `equip`, cloned at the centre.
    template <class Boss, class Equip>
    Boss& CloneBoss(int maxHealth, Equip equip) {
        auto& t = world.Templates().Create("Boss");
        auto& health = t.AddComponent<common::Health>();
        health.maxHealth = maxHealth;
        auto& boss = t.AddComponent<Boss>();
        boss.health = health;
        equip(boss);
        return world.Clone(boss, {}, 0);
    }

    void PlacePlayerAt(int angle) {
        player.GetTransform().SetPosition(common::FieldPositionHelper::GetPosByAngle(common::FieldLayer::Far, angle).position);
    }

    void StepUntil(std::int64_t frame) {
        while (engine::Time::FrameCount() < frame) world.Step(Frame);
    }

    // The spawns of one template, in order.
    Spawns Of(const std::string& name) const {
        Spawns found;
        for (const Spawn& s : spawns)
            if (s.name == name) found.push_back(s);
        return found;
    }

    std::vector<engine::SceneObject*> Alive(const std::string& name) { return world.FindAllWithTag(name); }

    static int AngleOf(engine::Vec2 p) {
        return common::FieldPositionHelper::FindNearestAngle(std::atan2(p.y, p.x) * 57.2957795f);
    }

    static void ClearCells() {
        common::FieldPositionHelper::TakenPositions.clear();
        common::FieldPositionHelper::TakenNearPositions.clear();
    }

    engine::World world;
    engine::SceneObject& player = world.CreateObject("Player");
    Spawns spawns;
    std::vector<int> draws;
    rx::SubscriptionBag bag;

private:
    void Record(engine::Component& component) {
        auto* bullet = dynamic_cast<attacks::bullets::core::Bullet*>(&component);
        if (!bullet) return;
        int angle = -1;
        if (auto* onCell = dynamic_cast<attacks::bullets::PositionBullet*>(bullet))
            angle = onCell->TargetPosition().angle;
        else if (auto* fromTo = dynamic_cast<attacks::bullets::IFromToBullet*>(bullet))
            angle = AngleOf(fromTo->To());
        spawns.push_back({engine::Time::FrameCount(), bullet->Object().name, angle});
    }
};

}  // namespace magetest
