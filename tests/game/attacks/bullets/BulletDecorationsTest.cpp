/*
 * Checks the pictures around bullets: the warning circle, the shadow scale, the random sprite and
 * the two spinners. The animated ones run in a world stepped by 0.02 s, so a duration of 0.2 s is
 * 10 frames and the expected values are fractions of that. Random sprites are drawn anew by
 * switching their object off and on, which needs no frames.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "game/attacks/bullets/AttackMaker.h"
#include "game/attacks/bullets/BulletUtils.h"
#include "game/attacks/bullets/RandomSprite.h"
#include "game/attacks/bullets/ShiningAnimator.h"
#include "game/attacks/bullets/WarningCircle.h"
#include "game/attacks/sequence/RotatingAnimator.h"

namespace {

using attacks::bullets::AttackMaker;
using attacks::bullets::WarningCircle;

// Absorbs the rounding that builds up when frame times are added as floats.
constexpr float Near = 1e-4f;

class BulletDecorationsTest : public ::testing::Test {
protected:
    void Steps(int count) {
        for (int i = 0; i < count; ++i) world.Step(0.02f);
    }

    engine::World world;
};

TEST_F(BulletDecorationsTest, AWarningCircleGrowsWhereAndHowLongItIsToldThenRemovesItself) {
    auto& root = world.Templates().Create("Warning");
    root.tag = "Warning";
    auto& circle = root.AddComponent<WarningCircle>();
    auto& mark = root.CreateChild("mark");
    circle.spriteRenderer = mark.AddComponent<engine::SpriteRenderer>();
    circle.transformToScale = mark;
    circle.scaleFrom = 0.5f;
    circle.scaleTo = 1.5f;
    const engine::Color red{1, 0, 0, 0.5f};

    AttackMaker::WarningCircle(circle, {2, -1}, 0.2f, red);
    EXPECT_EQ(circle.duration, 0.2f) << "the template keeps the last use";
    auto* made = world.FindWithTag("Warning");
    ASSERT_NE(made, nullptr);
    // Turns false once the object is gone, which the plain pointer `made` could not show.
    engine::Ref<engine::SceneObject> alive(made);
    // The clone's own child. The circle's references were set to the template's mark, so the
    // colour and the scale read here show that the clone works on its own copy.
    auto& madeMark = *made->Children().front();
    EXPECT_EQ(made->GetTransform().Position(), (engine::Vec3{2, -1, 0}));
    EXPECT_EQ(madeMark.GetComponent<engine::SpriteRenderer>()->color, red);

    // From scaleFrom before its first frame, growing linearly from that frame on.
    Steps(5);
    // 5 of 10 frames is halfway from 0.5 to 1.5, so the scale is 1.
    EXPECT_NEAR(madeMark.GetTransform().LocalScale().x, 0.5f + 1.0f * 5 / 10, Near);
    // Nine frames in, the circle still exists; the tenth completes the 0.2 s and removes it.
    Steps(4);
    EXPECT_TRUE(alive);
    Steps(1);
    EXPECT_FALSE(alive);
}

TEST(BulletUtils, TheShadowShrinksLinearlyAsThePictureRises) {
    using attacks::bullets::BulletUtils;
    // The arguments are the picture's height, the lowest and highest heights, then the scales at
    // the highest and at the lowest. Halfway up gives 0.85, the mean of 0.7 and 1. The line is not
    // clamped: at twice the full rise the scale has dropped by 0.6, to 0.4.
    EXPECT_FLOAT_EQ(BulletUtils::CalculateShadowScaleBySpriteYPos(0.3f, 0.3f, 2.3f, 0.7f, 1), 1);
    EXPECT_FLOAT_EQ(BulletUtils::CalculateShadowScaleBySpriteYPos(2.3f, 0.3f, 2.3f, 0.7f, 1), 0.7f);
    EXPECT_FLOAT_EQ(BulletUtils::CalculateShadowScaleBySpriteYPos(1.3f, 0.3f, 2.3f, 0.7f, 1), 0.85f);
    EXPECT_FLOAT_EQ(BulletUtils::CalculateShadowScaleBySpriteYPos(4.3f, 0.3f, 2.3f, 0.7f, 1), 0.4f) << "and beyond";
}

TEST_F(BulletDecorationsTest, ARandomSpritePicksAVariantEachTimeItIsEnabled) {
    auto& object = world.CreateObject("bullet");
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = engine::Sprite{"authored"};
    auto& random = object.AddComponent<attacks::bullets::RandomSprite>();
    EXPECT_EQ(renderer.sprite.name, "authored") << "an empty list leaves the sprite alone";

    random.spriteVariants = {engine::Sprite{"a"}, engine::Sprite{"b"}, engine::Sprite{"c"}};
    random.spriteRenderer = renderer;
    std::set<std::string> seen;
    // With three equally likely variants, the chance that 60 picks miss one is below one in a
    // billion, so no seed is needed.
    for (int i = 0; i < 60; ++i) {
        object.SetActive(false);
        object.SetActive(true);
        seen.insert(renderer.sprite.name);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
}

TEST_F(BulletDecorationsTest, ASeededBattlesPicturesComeAgainAndLeaveTheSharedNumbersAlone) {
    auto& object = world.CreateObject("bullet");
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    auto& random = object.AddComponent<attacks::bullets::RandomSprite>();
    random.spriteVariants = {engine::Sprite{"a"}, engine::Sprite{"b"}, engine::Sprite{"c"}};
    random.spriteRenderer = renderer;
    // Joins the names of 30 picks into one string, so two runs are equal only if every pick
    // matches in order.
    auto picks = [&] {
        std::string names;
        for (int i = 0; i < 30; ++i) {
            object.SetActive(false);
            object.SetActive(true);
            names += renderer.sprite.name;
        }
        return names;
    };
    // A battle seeded the same picks the same, whatever was picked before it, and the
    // game's shared numbers go on as if no picture had been drawn.
    engine::Random::Seed(11);
    // The shared generator's first number after seed 11, taken before any picture is picked, to
    // compare with the one drawn after the picks below.
    const float sharedFirst = engine::Random::Value();
    attacks::bullets::RandomSprite::Seed(5);
    const std::string first = picks();
    // Moves the sprite generator on, so the match below must come from the new seeding.
    picks();
    engine::Random::Seed(11);
    attacks::bullets::RandomSprite::Seed(5);
    EXPECT_EQ(picks(), first);
    // 30 pictures were picked since the shared generator was seeded again, yet it still gives its
    // first number.
    EXPECT_EQ(engine::Random::Value(), sharedFirst);
    attacks::bullets::RandomSprite::Seed(6);
    EXPECT_NE(picks(), first);
}

TEST_F(BulletDecorationsTest, TheSpinnersTurnCounterClockwiseLoopAfterLoopUntilDestroyed) {
    auto& spinner = world.CreateObject("spinner");
    spinner.GetTransform().SetLocalRotation(30);
    // The loop adds to the rotation the object already has, hence the 30 in the expected angles.
    spinner.AddComponent<attacks::sequence::RotatingAnimator>().oneLoopDuration = 0.2f;
    auto& bullet = world.CreateObject("bullet");
    auto& shine = bullet.CreateChild("shine");
    auto& shining = bullet.AddComponent<attacks::bullets::ShiningAnimator>();
    shining.shining = shine;
    shining.oneLoopDuration = 0.2f;

    Steps(1);  // both start before the first frame and turn from it on
    Steps(4);
    // Five of ten frames: the spinner has turned 180 degrees, to 210, and the shine 90, as its
    // loop covers only half a circle.
    EXPECT_NEAR(spinner.GetTransform().LocalRotation(), 30 + 360 * 5 / 10.0f, Near) << "the whole way round";
    EXPECT_NEAR(shine.GetTransform().LocalRotation(), 180 * 5 / 10.0f, Near);
    // Twelve frames in all, two into the second loop: 30 + 72 = 102 degrees for the spinner and 36
    // for the shine.
    Steps(7);  // into the second loop, each from its start again
    EXPECT_NEAR(spinner.GetTransform().LocalRotation(), 30 + 360 * 2 / 10.0f, Near);
    EXPECT_NEAR(shine.GetTransform().LocalRotation(), 180 * 2 / 10.0f, Near);
}

}  // namespace
