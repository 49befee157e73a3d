#include "game/player/Player.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "game/player/PlayerRig.h"
#include "rx/SubscriptionBag.h"

namespace {

using Frames = std::vector<std::int64_t>;
using playertest::EnemyBulletLayer;

// A whole player in the arena, and the hit points and shots it reports.
class PlayerTest : public ::testing::Test, protected playertest::PlayerRig {
protected:
    PlayerTest() {
        health.ObserveHealth().Subscribe([this](int h) { healthValues.push_back(h); }).AddTo(bag);
        world.Step(0.02f);
    }

    rx::SubscriptionBag bag;
    std::vector<int> healthValues;
};

// Hit in the physics step of frame 3; the 2 s timer ends in frame 103.
TEST_F(PlayerTest, AHitCostsOneHitPointThenTheBlinkingPlayerIsImmortalForTwoSeconds) {
    StepUntil(2);
    auto& first = Touch(EnemyBulletLayer);
    StepUntil(3);
    EXPECT_EQ(health.HealthCount(), 2);
    EXPECT_TRUE(health.IsImmortal());
    world.DestroyImmediate(first);

    StepUntil(28);
    EXPECT_LT(sprite.color.a, 1.0f) << "blinking";
    Touch(EnemyBulletLayer);
    StepUntil(102);
    EXPECT_EQ(health.HealthCount(), 2) << "a second bullet within the two seconds does nothing";
    EXPECT_TRUE(health.IsImmortal());

    StepUntil(103);
    EXPECT_FALSE(health.IsImmortal());
    EXPECT_EQ(sprite.color.a, 1.0f) << "the blink is rewound to the sprite's own alpha";
    StepUntil(104);
    EXPECT_EQ(health.HealthCount(), 1) << "the bullet still on the player hurts at the next physics step";
}

// One full blink per second: down to 0.5 at half a second, back up at a second.
TEST_F(PlayerTest, TheBlinkFadesToItsLowestAlphaAndBackOnceASecond) {
    player.SetImmortalFor(5);
    StepUntil(1 + 25);
    EXPECT_NEAR(sprite.color.a, 0.5f, 1e-4);
    StepUntil(1 + 50);
    EXPECT_NEAR(sprite.color.a, 1.0f, 1e-4);
    StepUntil(1 + 75);
    EXPECT_NEAR(sprite.color.a, 0.5f, 1e-4);
}

TEST_F(PlayerTest, ANewImmortalityRequestRestartsTheFullSpan) {
    player.SetImmortalFor(2);
    StepUntil(51);  // 1 s later
    player.SetImmortalFor(2);
    StepUntil(150);
    EXPECT_TRUE(health.IsImmortal());
    StepUntil(151);
    EXPECT_FALSE(health.IsImmortal());
}

TEST_F(PlayerTest, FallingToZeroStartsTheImmortalityToo) {
    health.Damage(3, true);
    EXPECT_EQ(health.HealthCount(), 0);
    EXPECT_TRUE(health.IsImmortal());
}

struct ContactCase {
    const char* name;
    int layer;
    bool locked;
};

void PrintTo(const ContactCase& c, std::ostream* os) { *os << c.name; }

class HarmlessContacts : public PlayerTest, public ::testing::WithParamInterface<ContactCase> {};

TEST_P(HarmlessContacts, LeaveTheHitPointsAlone) {
    player.SetIsLocked(GetParam().locked);
    Touch(GetParam().layer);
    StepUntil(20);

    EXPECT_EQ(healthValues, std::vector<int>{3}) << "its health streams see nothing";
    EXPECT_FALSE(health.IsImmortal());
}

INSTANTIATE_TEST_SUITE_P(Contacts, HarmlessContacts,
                         ::testing::Values(ContactCase{"OutsideTheDamageLayers", 0, false},
                                           ContactCase{"OnALockedPlayer", EnemyBulletLayer, true}),
                         [](const ::testing::TestParamInfo<ContactCase>& testInfo) { return std::string(testInfo.param.name); });

struct CommandCase {
    const char* name;
    bool confused;
    bool locked;
    bool left;
    int endAngle;
};

void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }

class Commands : public PlayerTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(Commands, StepTheWayTheyAskUnlessConfusedOrLocked) {
    player.Confuse(GetParam().confused);
    player.SetIsLocked(GetParam().locked);
    GetParam().left ? player.GoLeft() : player.GoRight();
    StepUntil(20);

    EXPECT_EQ(movement.CurrPosition().angle, GetParam().endAngle);
}

INSTANTIATE_TEST_SUITE_P(
    LeftAndRight, Commands,
    ::testing::Values(CommandCase{"Left", false, false, true, 240}, CommandCase{"Right", false, false, false, 300},
                      CommandCase{"ConfusedLeft", true, false, true, 300},
                      CommandCase{"ConfusedRight", true, false, false, 240},
                      CommandCase{"LockedLeft", false, true, true, 270},
                      CommandCase{"LockedConfusedRight", true, true, false, 270}),
    [](const ::testing::TestParamInfo<CommandCase>& testInfo) { return std::string(testInfo.param.name); });

// A key held as a battle opens may ask for a step before the player has started:
// it is dropped, and the player starts on its own cell.
TEST(PlayerBeforeItStarts, DropsTheStepsItIsAskedFor) {
    playertest::PlayerRig rig;
    rig.player.GoLeft();
    rig.player.GoRight();
    rig.StepUntil(20);

    EXPECT_EQ(rig.movement.CurrPosition().angle, 270);
}

TEST_F(PlayerTest, ConfusionIsClearedAgain) {
    player.Confuse(true);
    player.Confuse(false);
    player.GoLeft();
    StepUntil(20);
    EXPECT_EQ(movement.CurrPosition().angle, 240);
}

// From the first frame on the player shoots 0.2 s later and every 0.15 s; a
// step starting in frame 22 stops it, and it shoots again 0.2 s after the step
// ends in frame 26.
TEST_F(PlayerTest, ShootsOnlyWhileStandingStillAgainAShortWhileAfterEachStep) {
    StepUntil(21);
    player.GoLeft();
    StepUntil(50);

    EXPECT_EQ(*bullet.shotFrames, (Frames{11, 19, 36, 44}));
}

TEST_F(PlayerTest, LockingStopsTheShootingAndUnlockingRearmsIt) {
    StepUntil(12);
    player.SetIsLocked(true);
    StepUntil(40);
    player.SetIsLocked(false);
    StepUntil(60);

    EXPECT_EQ(*bullet.shotFrames, (Frames{11, 50, 58}));
}

// Unlocking an unlocked player re-arms the delayed start: before the first
// shot it pushes it back; once the routine runs, the beat goes on unchanged.
TEST_F(PlayerTest, WritingAnUnchangedUnlockRearmsOnlyAStartNotYetMade) {
    StepUntil(5);
    player.SetIsLocked(false);
    StepUntil(25);
    player.SetIsLocked(false);
    StepUntil(40);

    EXPECT_EQ(*bullet.shotFrames, (Frames{15, 23, 31, 39}));
}

}  // namespace
