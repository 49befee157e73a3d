#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Clock.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "game/attacks/bullets/fromToBullet/PlainFromToBullet.h"
#include "game/attacks/bullets/fromToBullet/ScalingFromToBullet.h"
#include "game/common/FieldPositionHelper.h"
#include "game/common/Health.h"
#include "game/data/PositionData.h"
#include "rx/SubscriptionBag.h"

namespace bosstest {

// One shot of a boss: the frame it left the centre in and the cell it was aimed at.
struct Shot {
    std::int64_t frame;
    int angle;
    bool operator==(const Shot&) const = default;
};

using Shots = std::vector<Shot>;

// A travelling bullet of a real kind that also writes down each shot into a
// journal its template and clones share.
template <class Kind>
class RecordingBullet : public engine::Cloneable<RecordingBullet<Kind>, Kind> {
public:
    std::shared_ptr<Shots> shots = std::make_shared<Shots>();

    engine::SceneObject& NewInstance(const data::PositionData& from, const data::PositionData& to,
                                     float speedScale) override {
        shots->push_back({engine::Time::FrameCount(), to.angle});
        return Kind::NewInstance(from, to, speedScale);
    }
};

using PlainShot = RecordingBullet<attacks::bullets::fromToBullet::PlainFromToBullet>;
using SpikeShot = RecordingBullet<attacks::bullets::fromToBullet::ScalingFromToBullet>;

// A battle without drawing: the player's object on the bottom cell of a ring of
// radius 4, the rings measured from it, and bullet templates that keep a journal.
// Frames are 0.02 s, one physics step each, so frame numbers count the boss's ticks.
class BossRig {
public:
    static constexpr float Radius = 4;
    static constexpr int BottomCell = 270;

    BossRig() {
        playerObject = &world.CreateObject("Player");
        playerObject->tag = "Player";
        playerObject->GetTransform().SetPosition({0, -Radius, 0});
        world.CreateObject("Field").AddComponent<common::FieldPositionHelper>();

        plainShot = &MakeBullet<PlainShot>("PlainShot");
        spikeShot = &MakeBullet<SpikeShot>("SpikeShot");
    }

    // Puts the player on the outer cell at that angle, as a finished step would.
    void PlacePlayerAt(int angle) {
        playerObject->GetTransform().SetPosition(
            common::FieldPositionHelper::GetPosByAngle(common::FieldLayer::Far, angle).position);
    }

    // A boss of the given kind and hit points, authored on a template and cloned at the centre.
    template <class Boss>
    Boss& CloneBoss(int maxHealth) {
        auto& t = world.Templates().Create("Boss");
        auto& health = t.AddComponent<common::Health>();
        health.maxHealth = maxHealth;
        auto& boss = t.AddComponent<Boss>();
        boss.health = health;
        if constexpr (requires { boss.simpleBullet; }) boss.simpleBullet = *plainShot;
        if constexpr (requires { boss.spikeBullet; }) boss.spikeBullet = *spikeShot;

        Boss& clone = world.Clone(boss, {}, 0);
        clone.ObservePhase().Subscribe([this](float phase) { phases.push_back(phase); }).AddTo(bag);
        return clone;
    }

    void StepUntil(std::int64_t frame) {
        while (engine::Time::FrameCount() < frame) world.Step(0.02f);
    }

    engine::World world;
    engine::SceneObject* playerObject = nullptr;
    PlainShot* plainShot = nullptr;
    SpikeShot* spikeShot = nullptr;
    std::vector<float> phases;
    rx::SubscriptionBag bag;

private:
    // A flying picture is all the two kinds need to live through their states.
    template <class Kind>
    Kind& MakeBullet(const char* name) {
        auto& t = world.Templates().Create(name);
        auto& sprite = t.CreateChild("sprite");
        auto& bullet = t.AddComponent<Kind>();
        bullet.bulletSpriteRenderer = sprite.AddComponent<engine::SpriteRenderer>();
        bullet.spriteTransform = sprite;
        return bullet;
    }
};

}  // namespace bosstest
