/*
 * Checks when the shooter fires and what it hands to its bullets. The fixture's constructor steps
 * the world once, so each test begins in frame 1 and expected frames count from there. Shots are
 * read from the journal of the bullet template, and shoot events are counted separately to show
 * that both agree.
 */
#include "game/player/PlayerShooter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/World.h"
#include "game/player/TestShot.h"

namespace {

using Frames = std::vector<std::int64_t>;
using playertest::TestShot;

constexpr float Frame60 = 1.0f / 60.0f;

// A shooter standing at (3, -4) with a real and a fake bullet template, and the
// shoot events it reports.
class Shooter : public ::testing::Test {
protected:
    Shooter() {
        object.GetTransform().SetPosition({3, -4, 0});
        shooter.bullet = bullet;
        shooter.fakeBullet = fakeBullet;
        shooter.ObserveShoot().Subscribe([this] { ++shootEvents; });
        world.Step(Frame60);
    }

    void StepUntil(std::int64_t frame, float delta = Frame60) {
        while (engine::Time::FrameCount() < frame) world.Step(delta);
    }

    engine::World world;
    TestShot& bullet = playertest::MakeShotTemplate(world, "PlayerBullet");
    TestShot& fakeBullet = playertest::MakeShotTemplate(world, "FakePlayerBullet");
    engine::SceneObject& object = world.CreateObject("Player");
    player::PlayerShooter& shooter = object.AddComponent<player::PlayerShooter>();
    int shootEvents = 0;
};

// The 0.15 s beat is nine frames of 1/60 s: 1, 10, 19, 28. The next shot would be in frame 37,
// past the end of the test.
TEST_F(Shooter, FiresAtOnceThenEveryNineFramesAtSixtyPerSecond) {
    shooter.StartShoot();
    shooter.StartShoot();  // a second start makes no second routine
    StepUntil(30);

    EXPECT_EQ(*bullet.shotFrames, (Frames{1, 10, 19, 28}));
    EXPECT_EQ(shootEvents, 4);
    EXPECT_TRUE(fakeBullet.shotFrames->empty()) << "the routine never picks the fake bullet";
}

TEST_F(Shooter, EachBulletFliesFromTheShooterToTheCentreAtTheAuthoredSpeedScale) {
    shooter.bulletFlyDurationInSec = 0.5f;
    shooter.Shoot(false);
    shooter.Shoot(true);

    // A shot writes its values into the template it is called on before cloning it, so the
    // template shows the latest shot.
    for (TestShot* shot : {&bullet, &fakeBullet}) {
        EXPECT_EQ(shot->from, data::PositionData(0, {3, -4}));
        EXPECT_EQ(shot->to, data::PositionData(0, {0, 0}));
        EXPECT_EQ(shot->speedScale, 0.5f);
        EXPECT_EQ(shot->shotFrames->size(), 1u);
    }
    EXPECT_EQ(shootEvents, 2);
}

// At this frame rate 0.2 s is 12 frames, so the stop in frame 5 falls inside the wait; the run to
// frame 60 leaves ample time for a start that survived to show itself.
TEST_F(Shooter, StopDuringTheDelayedStartCancelsIt) {
    shooter.StartDelayed(0.2f);
    StepUntil(5);
    shooter.StopShoot();
    StepUntil(60);

    EXPECT_TRUE(bullet.shotFrames->empty());
    EXPECT_EQ(shootEvents, 0);
}

TEST_F(Shooter, ANewDelayedStartRestartsTheWait) {
    shooter.StartDelayed(0.2f);
    // The first wait alone would end in frame 11. Asking again in frame 6 drops it and counts ten
    // more frames, to 16.
    StepUntil(6, 0.02f);  // 0.1 s later
    shooter.StartDelayed(0.2f);
    StepUntil(40, 0.02f);

    ASSERT_FALSE(bullet.shotFrames->empty());
    EXPECT_EQ(bullet.shotFrames->front(), 16) << "0.3 s of 0.02 s frames after frame 1";
}

TEST_F(Shooter, StopEndsTheRoutineAndAStartAfterwardsFiresAtOnce) {
    shooter.StartShoot();
    StepUntil(12);
    shooter.StopShoot();
    StepUntil(20);
    shooter.StartShoot();
    StepUntil(30);

    // The stop in frame 12 loses the beat at 19, and the new start in frame 20 sets its own beat,
    // with 29 nine frames later.
    EXPECT_EQ(*bullet.shotFrames, (Frames{1, 10, 20, 29}));
}

// Locked over frames 5 to 24 the beats at 10 and 19 are skipped, and the next
// one after the unlock is the beat at 28, not the frame of the unlock.
TEST_F(Shooter, ALockedShooterKeepsItsBeatButFiresNothing) {
    shooter.StartShoot();
    StepUntil(5);
    shooter.SetIsLocked(true);
    StepUntil(24);
    shooter.SetIsLocked(false);
    StepUntil(38);

    EXPECT_EQ(*bullet.shotFrames, (Frames{1, 28, 37}));
    EXPECT_EQ(shootEvents, 3);
}

TEST_F(Shooter, TheBeatStandsStillWhileTimeIsFrozen) {
    shooter.StartShoot();
    StepUntil(5);
    world.GetClock().SetTimeScale(0);
    StepUntil(50);
    world.GetClock().SetTimeScale(1);
    StepUntil(60);

    // Four of the nine frames have passed by frame 5 and none count until 50, so the remaining
    // five end in frame 55.
    EXPECT_EQ(*bullet.shotFrames, (Frames{1, 55}));
}

TEST_F(Shooter, ATemplateThatCannotFlyFromPointToPointIsAnAuthoringError) {
    // A plain bullet lacks the from-to interface that a shot needs. The throw comes before the
    // event is sent, so nothing is counted.
    auto& still = world.Templates().Create("StillBullet").AddComponent<attacks::bullets::core::Bullet>();
    shooter.bullet = still;

    EXPECT_THROW(shooter.Shoot(false), std::logic_error);
    EXPECT_EQ(shootEvents, 0);
}

}  // namespace
