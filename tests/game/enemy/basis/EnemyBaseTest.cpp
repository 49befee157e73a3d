#include "game/enemy/basis/EnemyBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/CircleCollider.h"
#include "engine/Clock.h"
#include "engine/Fresh.h"
#include "engine/LayerMask.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "game/attacks/sequence/AttackSequence.h"
#include "game/attacks/sequence/impl/Callback.h"
#include "game/attacks/sequence/impl/Wait.h"
#include "game/enemy/basis/AttacksHolder.h"
#include "rx/SubscriptionBag.h"

namespace {

using attacks::sequence::AttackSequence;
using attacks::sequence::ISequenceItem;
using attacks::sequence::impl::Callback;
using attacks::sequence::impl::Wait;
using enemy::basis::AttacksHolder;
using Shot = std::pair<int, std::int64_t>;  // program, frame

constexpr int PlayerBulletLayer = 9;

// The smallest boss: a shot every second, every 0.7 s from half health on. It
// writes down which program fired in which frame instead of making bullets.
class TestMage : public engine::Cloneable<TestMage, enemy::basis::EnemyBase> {
public:
    bool ticksEveryFrame = false;
    std::vector<Shot> shots;

protected:
    void Start() override {
        *_attacksHolder = std::make_unique<AttacksHolder>([this](AttacksHolder::Program program) {
            *_currAttack = std::move(program);
        });
        (*_attacksHolder)->AddAttack(1, ShootEvery(1, 1));
        (*_attacksHolder)->AddAttack(0.5f, ShootEvery(0.7f, 2));
        health->ObserveHealthPercent()
            .Subscribe([this](float percent) { (*_attacksHolder)->UpdateCurrHealthPercent(percent); })
            .AddTo(*_healthDisposable);
    }

    void FixedUpdate() override {
        if (!ticksEveryFrame) Tick();
    }
    void Update() override {
        if (ticksEveryFrame) Tick();
    }
    void OnDestroyed() override { _healthDisposable->Dispose(); }

private:
    void Tick() {
        if (!IsLocked() && *_currAttack) (*_currAttack)->Update();
    }

    std::shared_ptr<ISequenceItem> ShootEvery(float seconds, int program) {
        return std::make_shared<AttackSequence>(
            AttackSequence::Items{std::make_shared<Wait>(seconds, true),
                                  Callback::From([this, program] {
                                      shots.emplace_back(program, engine::Time::FrameCount());
                                  })},
            true);
    }

    engine::Fresh<std::unique_ptr<AttacksHolder>> _attacksHolder;
    engine::Fresh<std::shared_ptr<ISequenceItem>> _currAttack;
    engine::Fresh<rx::SubscriptionBag> _healthDisposable;
};

// A boss of 4 hit points with a round collider, cloned at the centre from its
// template as the battle does, and things that can touch it.
class Battle : public ::testing::Test {
protected:
    TestMage& CloneBoss(bool ticksEveryFrame) {
        auto& t = world.Templates().Create("TestMage");
        t.AddComponent<engine::CircleCollider>();
        auto& health = t.AddComponent<common::Health>();
        health.maxHealth = 4;
        auto& mage = t.AddComponent<TestMage>();
        mage.health = health;
        mage.damageLayers = engine::LayerMask::FromLayers({PlayerBulletLayer});
        mage.ticksEveryFrame = ticksEveryFrame;
        _delta = ticksEveryFrame ? 1.0f / 60.0f : 0.02f;

        TestMage& boss = world.Clone(mage, {}, 0);
        boss.health->ObserveHealthPercent().Subscribe([this](float p) { percents.push_back(p); }).AddTo(bag);
        return boss;
    }

    // Something on the given layer lying on the boss; it touches in the next physics step.
    engine::SceneObject& Touch(int layer) {
        auto& thing = world.CreateObject("Touching");
        thing.layer = layer;
        thing.AddComponent<engine::CircleCollider>();
        return thing;
    }

    void StepUntil(std::int64_t frame) {
        while (engine::Time::FrameCount() < frame) world.Step(_delta);
    }

    engine::World world;
    rx::SubscriptionBag bag;
    std::vector<float> percents;

private:
    float _delta = 0.02f;
};

struct BaseLapCase {
    bool ticksEveryFrame;
    std::vector<Shot> shots;
};

void PrintTo(const BaseLapCase& c, std::ostream* os) { *os << (c.ticksEveryFrame ? "every frame" : "every physics step"); }

class BossLaps : public Battle, public ::testing::WithParamInterface<BaseLapCase> {};

// A lap is the wait's ticks plus one tick for the shot: 52 + 1 physics steps, or
// 62 + 1 frames at 60 per second (float sums of the deltas fall just short of 1 s).
TEST_P(BossLaps, ShootOnTheExactTickOfEachLap) {
    TestMage& boss = CloneBoss(GetParam().ticksEveryFrame);
    StepUntil(130);
    EXPECT_EQ(boss.shots, GetParam().shots);
}

INSTANTIATE_TEST_SUITE_P(PhysicsStepOrFrame, BossLaps,
                         ::testing::Values(BaseLapCase{false, {{1, 53}, {1, 106}}}, BaseLapCase{true, {{1, 63}, {1, 126}}}));

TEST_F(Battle, TheHitOntoHalfHealthStartsTheSecondProgramFromItsOwnFirstWait) {
    TestMage& boss = CloneBoss(false);
    StepUntil(20);

    // Two bullets arrive in the physics step of frame 21, after the boss's tick: 4 -> 3 (0.75), then 3 -> 2 (0.5).
    Touch(PlayerBulletLayer);
    Touch(PlayerBulletLayer);
    StepUntil(21);
    EXPECT_EQ(boss.health->HealthCount(), 2);
    StepUntil(100);

    // From frame 22 on the second program waits its 37 steps for 0.7 s; the first's shot due at 53 never comes.
    EXPECT_EQ(boss.shots, (std::vector<Shot>{{2, 59}, {2, 97}}));
}

TEST_F(Battle, AContactHurtsOnlyFromTheDamageLayersButAlwaysRedeliversThePercentage) {
    TestMage& boss = CloneBoss(false);

    Touch(0);
    StepUntil(1);
    EXPECT_EQ(boss.health->HealthCount(), 4);
    Touch(PlayerBulletLayer);
    StepUntil(10);
    EXPECT_EQ(boss.health->HealthCount(), 3) << "staying in contact hurts no more";

    EXPECT_EQ(percents, (std::vector<float>{1.0f, 1.0f, 0.75f}));
}

TEST_F(Battle, ALockedBossTakesNoContactDamageAndItsProgramStandsWhereItStood) {
    TestMage& boss = CloneBoss(false);
    StepUntil(20);

    boss.SetIsLocked(true);
    Touch(PlayerBulletLayer);
    StepUntil(120);
    EXPECT_EQ(boss.health->HealthCount(), 4);
    EXPECT_EQ(percents, std::vector<float>{1.0f}) << "a locked boss does not even re-deliver";
    EXPECT_TRUE(boss.shots.empty());

    boss.SetIsLocked(false);
    StepUntil(160);
    // 20 steps counted before the lock, the other 32 of the wait and the shot after them;
    // the bullet that arrived while locked never hurts, since it only stays.
    EXPECT_EQ(boss.shots, (std::vector<Shot>{{1, 153}}));
    EXPECT_EQ(boss.health->HealthCount(), 4);
}

TEST_F(Battle, ACloneStartsUnlocked) {
    CloneBoss(false);
    TestMage& authored = *world.Templates().Get("TestMage").GetComponent<TestMage>();
    authored.SetIsLocked(true);

    EXPECT_FALSE(world.Clone(authored, {}, 0).IsLocked());
}

}  // namespace
