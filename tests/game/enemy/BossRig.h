#pragma once

#include <cmath>
#include <cstdint>
#include <ostream>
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

namespace bosstest {

// A bullet a boss made: the frame, its template, and the angle it was sent to (the
// cell of a bullet made onto a cell, else the whole degree of its end point).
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

// The same, for a test that follows one template: when and where to.
struct Shot {
    std::int64_t frame;
    int angle;
    bool operator==(const Shot&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Shot& s) { return os << "{" << s.frame << ", " << s.angle << "}"; }

using Shots = std::vector<Shot>;

// A headless battle with the game's own bullet templates: the player's object
// (tagged, on the player's layer) on the bottom cell of a ring of radius 4, the rings
// measured from it, and journals of every bullet made, every random attack drawn and
// every phase the boss entered. A boss is armed by its content template's Equip, so
// it fights with the bullets the game gives it. One step is one frame of
// `frameInSec` with one physics step, so frame numbers count the ticks of any boss.
class BossRig {
public:
    static constexpr float Radius = 4;
    static constexpr int BottomCell = 270;

    explicit BossRig(float frameInSec = 0.02f) : _frameInSec(frameInSec) {
        ClearCells();
        engine::Random::Seed(1);
        content::Layers::SetUpBattleCollisions(world);
        player.tag = "Player";
        player.layer = content::Layers::Player;
        player.GetTransform().SetPosition({0, -Radius, 0});
        world.CreateObject("Field").AddComponent<common::FieldPositionHelper>();
        content::BulletTemplates::Create(world);
        content::CellBulletTemplates::Create(world);
        world.ObserveComponentCreated().Subscribe([this](engine::Component* c) { Record(*c); }).AddTo(bag);
        enemy::common::RandomAttacks::ObserveAttackChosen().Subscribe([this](int i) { draws.push_back(i); }).AddTo(bag);
    }
    ~BossRig() { ClearCells(); }

    // Gives the player a trigger of that radius, so that bullets and pickups touch it.
    void GivePlayerABody(float radius) { player.AddComponent<engine::CircleCollider>().radius = radius; }

    // A boss of the given kind and hit points on a template armed by `equip`, cloned at the centre.
    template <class Boss, class Equip>
    Boss& CloneBoss(int maxHealth, Equip equip) {
        auto& t = world.Templates().Create("Boss");
        auto& health = t.AddComponent<common::Health>();
        health.maxHealth = maxHealth;
        auto& boss = t.AddComponent<Boss>();
        boss.health = health;
        equip(boss);
        Boss& clone = world.Clone(boss, {}, 0);
        clone.ObservePhase().Subscribe([this](float phase) { phases.push_back(phase); }).AddTo(bag);
        return clone;
    }

    // Puts the player on the outer cell at that angle, as a finished step would.
    void PlacePlayerAt(int angle) {
        player.GetTransform().SetPosition(common::FieldPositionHelper::GetPosByAngle(common::FieldLayer::Far, angle).position);
    }

    void StepUntil(std::int64_t frame) {
        while (engine::Time::FrameCount() < frame) world.Step(_frameInSec);
    }

    template <class Kind>
    Kind& Template(const char* name) {
        return *world.Templates().Get(name).GetComponent<Kind>();
    }

    // What was made from one template, in order, from frame `from` on.
    Spawns Of(const std::string& name, std::int64_t from = 0) const {
        Spawns found;
        for (const Spawn& s : spawns)
            if (s.name == name && s.frame >= from) found.push_back(s);
        return found;
    }

    Shots ShotsOf(const std::string& name) const {
        Shots shots;
        for (const Spawn& s : Of(name)) shots.push_back({s.frame, s.angle});
        return shots;
    }

    std::vector<engine::SceneObject*> Alive(const std::string& name) { return world.FindAllWithTag(name); }

    static void ClearCells() {
        common::FieldPositionHelper::TakenPositions.clear();
        common::FieldPositionHelper::TakenNearPositions.clear();
    }

    // Seeds the shared random numbers so that the first value drawn lies above 0.5 or not.
    static void SeedFirstValue(bool above) {
        for (std::uint64_t seed = 1;; ++seed) {
            engine::Random::Seed(seed);
            if ((engine::Random::Value() > 0.5f) == above) {
                engine::Random::Seed(seed);
                return;
            }
        }
    }

    engine::World world;
    engine::SceneObject& player = world.CreateObject("Player");
    Spawns spawns;
    std::vector<int> draws;
    std::vector<float> phases;
    rx::SubscriptionBag bag;

private:
    void Record(engine::Component& component) {
        auto* bullet = dynamic_cast<attacks::bullets::core::Bullet*>(&component);
        if (!bullet) return;
        int angle = -1;
        if (auto* onCell = dynamic_cast<attacks::bullets::PositionBullet*>(bullet)) {
            angle = onCell->TargetPosition().angle;
        } else if (auto* fromTo = dynamic_cast<attacks::bullets::IFromToBullet*>(bullet)) {
            engine::Vec2 to = fromTo->To();
            angle = static_cast<int>(std::lround(std::atan2(to.y, to.x) * 57.29578));
            if (angle < 0) angle += 360;
        }
        spawns.push_back({engine::Time::FrameCount(), bullet->Object().name, angle});
    }

    float _frameInSec;
};

}  // namespace bosstest
