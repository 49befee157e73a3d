/*
 * Steps a world at 60 frames a second and checks the x and y scale of an object with a two-second
 * breath. The pose is wide at the start, narrow after one second and wide again after two. Turning
 * off the component or the object must put the wide pose back and hold it.
 */
#include "game/common/BreathingAnimator.h"

#include <gtest/gtest.h>

#include "engine/World.h"

namespace {

constexpr engine::Vec3 Narrow{0.975f, 1.025f, 1};
constexpr engine::Vec3 Wide{1.025f, 0.975f, 1};
constexpr float Frame = 1.0f / 60;

void ExpectScale(const engine::SceneObject& object, engine::Vec3 expected, const char* when) {
    engine::Vec3 scale = object.GetTransform().LocalScale();
    EXPECT_NEAR(scale.x, expected.x, 1e-3f) << when;
    EXPECT_NEAR(scale.y, expected.y, 1e-3f) << when;
    EXPECT_EQ(scale.z, 1) << when;
}

void RunFor(engine::World& world, float seconds) {
    // Adding 0.5 rounds to whole frames, so 0.8 s is 48 steps even if the float quotient falls
    // just under 48.
    for (int i = 0; i < static_cast<int>(seconds / Frame + 0.5f); ++i) world.Step(Frame);
}

class BreathingAnimatorTest : public testing::Test {
protected:
    BreathingAnimatorTest() : boss(world.CreateObject("boss")) {
        breathing = &boss.AddComponent<common::BreathingAnimator>();
        breathing->breathIntervalSpeedInSec = 2;
    }

    engine::World world;
    engine::SceneObject& boss;
    common::BreathingAnimator* breathing;
};

TEST_F(BreathingAnimatorTest, BreathesWideNarrowWideOncePerInterval) {
    world.Step(Frame);
    ExpectScale(boss, Wide, "first frame");
    RunFor(world, 1);
    ExpectScale(boss, Narrow, "half a breath");
    RunFor(world, 1);
    ExpectScale(boss, Wide, "one breath");
    RunFor(world, 0.5f);
    // A quarter breath in, x must lie between 0.985 and 1.015, so a plain jump between the two
    // poses fails.
    engine::Vec3 between = boss.GetTransform().LocalScale();
    EXPECT_GT(between.x, Narrow.x + 0.01f);
    EXPECT_LT(between.x, Wide.x - 0.01f);
    RunFor(world, 0.5f);
    ExpectScale(boss, Narrow, "a breath and a half");
}

TEST_F(BreathingAnimatorTest, DisablingHaltsOnTheWidePoseAndEnablingBreathesAfresh) {
    RunFor(world, 0.8f);
    breathing->SetEnabled(false);
    ExpectScale(boss, Wide, "disabled");
    RunFor(world, 0.5f);
    ExpectScale(boss, Wide, "still disabled");

    breathing->SetEnabled(true);
    RunFor(world, 1);
    ExpectScale(boss, Narrow, "half a breath after enabling");
    RunFor(world, 1);
    ExpectScale(boss, Wide, "a breath after enabling");
}

TEST_F(BreathingAnimatorTest, AnInactiveCharacterDoesNotBreathe) {
    RunFor(world, 0.5f);
    boss.SetActive(false);
    // Read before the next step, so deactivating itself must have set the wide pose.
    engine::Vec3 halted = boss.GetTransform().LocalScale();
    RunFor(world, 0.5f);
    EXPECT_EQ(boss.GetTransform().LocalScale(), halted);
    ExpectScale(boss, Wide, "inactive");
}

}  // namespace
