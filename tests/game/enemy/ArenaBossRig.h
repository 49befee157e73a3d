#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "content/BulletTemplates.h"
#include "content/CellBulletTemplates.h"
#include "content/Layers.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "game/attacks/bullets/IFromToBullet.h"
#include "game/attacks/bullets/PositionBullet.h"
#include "game/attacks/bullets/core/Bullet.h"
#include "game/common/FieldPositionHelper.h"
#include "game/common/Health.h"
#include "rx/SubscriptionBag.h"

namespace bosstest {

// One bullet a boss made: the frame, its template, and the angle it was sent to
// (the cell of a bullet made onto a cell, else the angle of its end point).
struct Made {
    std::int64_t frame;
    std::string kind;
    int angle;
    bool operator==(const Made&) const = default;
};

inline void PrintTo(const Made& m, std::ostream* os) { *os << "{" << m.frame << ", " << m.kind << ", " << m.angle << "}"; }

// A battle without drawing, with the game's own bullet templates: the player's
// object on the bottom cell of a ring of radius 4, the rings measured from it,
// and a journal of every boss bullet made. Frames are 0.02 s, one tick of any boss.
class ArenaBossRig {
public:
    static constexpr float Radius = 4;

    ArenaBossRig() {
        common::FieldPositionHelper::TakenPositions.clear();
        common::FieldPositionHelper::TakenNearPositions.clear();
        content::Layers::SetUpBattleCollisions(world);
        playerObject.tag = "Player";
        playerObject.GetTransform().SetPosition({0, -Radius, 0});
        world.CreateObject("Field").AddComponent<common::FieldPositionHelper>();
        content::BulletTemplates::Create(world);
        content::CellBulletTemplates::Create(world);
        world.ObserveComponentCreated()
            .Subscribe([this](engine::Component* component) {
                if (auto* bullet = dynamic_cast<attacks::bullets::core::Bullet*>(component)) Journal(*bullet);
            })
            .AddTo(bag);
    }
    ~ArenaBossRig() {
        common::FieldPositionHelper::TakenPositions.clear();
        common::FieldPositionHelper::TakenNearPositions.clear();
    }

    template <class Kind>
    Kind& Template(const char* name) {
        return *world.Templates().Get(name).GetComponent<Kind>();
    }

    // Puts the player on the outer cell at that angle, as a finished step would.
    void PlacePlayerAt(int angle) {
        playerObject.GetTransform().SetPosition(
            common::FieldPositionHelper::GetPosByAngle(common::FieldLayer::Far, angle).position);
    }

    // A boss of the given kind and hit points, its fields set by `author`, cloned at the centre.
    template <class Boss, class Author>
    Boss& CloneBoss(int maxHealth, Author author) {
        auto& t = world.Templates().Create("Boss");
        auto& health = t.AddComponent<common::Health>();
        health.maxHealth = maxHealth;
        auto& boss = t.AddComponent<Boss>();
        boss.health = health;
        author(boss);
        Boss& clone = world.Clone(boss, {}, 0);
        clone.ObservePhase().Subscribe([this](float phase) { phases.push_back(phase); }).AddTo(bag);
        return clone;
    }

    void StepUntil(std::int64_t frame) {
        while (engine::Time::FrameCount() < frame) world.Step(0.02f);
    }

    // What was made from one template, from frame `from` on.
    std::vector<Made> MadeOf(const char* kind, std::int64_t from = 0) const {
        std::vector<Made> found;
        for (const Made& m : made)
            if (m.kind == kind && m.frame >= from) found.push_back(m);
        return found;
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
    engine::SceneObject& playerObject = world.CreateObject("Player");
    std::vector<Made> made;
    std::vector<float> phases;
    rx::SubscriptionBag bag;

private:
    void Journal(attacks::bullets::core::Bullet& bullet) {
        int angle = 0;
        if (auto* onCell = dynamic_cast<attacks::bullets::PositionBullet*>(&bullet)) {
            angle = onCell->TargetPosition().angle;
        } else if (auto* fromTo = dynamic_cast<attacks::bullets::IFromToBullet*>(&bullet)) {
            engine::Vec2 to = fromTo->To();
            angle = static_cast<int>(std::lround(std::atan2(to.y, to.x) * 57.29578));
            if (angle < 0) angle += 360;
        }
        made.push_back({engine::Time::FrameCount(), bullet.Object().name, angle});
    }
};

}  // namespace bosstest
