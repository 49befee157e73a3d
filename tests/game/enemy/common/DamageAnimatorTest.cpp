/*
 * Checks the colour flash a boss's sprite shows when its health drops. Damage turns the sprite red
 * within the call itself, and stepping the world then fades it to white over fifteen frames. The
 * tests hit the boss, step a known number of frames and compare the colour.
 */
#include "game/enemy/common/DamageAnimator.h"

#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Vector.h"
#include "engine/World.h"
#include "game/common/Health.h"

namespace {

using engine::Color;

constexpr Color Red{1, 0, 0, 1};

// A boss of 10 hit points whose sprite starts bluish, flashing red for 0.3 s.
// Frames are 0.02 s; a flash starts fading in the frame after the hit.
class DamageAnimatorTest : public ::testing::Test {
protected:
    DamageAnimatorTest() {
        sprite.color = {0.5f, 0.5f, 1, 1};
        health.maxHealth = 10;
        animator.spriteRenderer = sprite;
        // Health and sprite are set before this first step, so the components' first frame already
        // sees them.
        world.Step(0.02f);
    }

    void StepFrames(int count) {
        for (int i = 0; i < count; ++i) world.Step(0.02f);
    }

    // Declaration order matters: the world creates the boss, and the boss creates the components.
    engine::World world;
    engine::SceneObject& boss = world.CreateObject("Boss");
    engine::SpriteRenderer& sprite = boss.AddComponent<engine::SpriteRenderer>();
    common::Health& health = boss.AddComponent<common::Health>();
    enemy::common::DamageAnimator& animator = boss.AddComponent<enemy::common::DamageAnimator>();
};

void ExpectColorNear(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

TEST_F(DamageAnimatorTest, EachHitRestartsTheFlashAndItFadesLinearlyToWhite) {
    health.Damage(1, false);
    EXPECT_EQ(sprite.color, Red);
    StepFrames(5);
    health.Damage(1, false);
    EXPECT_EQ(sprite.color, Red);

    StepFrames(3);
    // Three of fifteen frames give 0.2. Had the second hit not restarted the fade, eight frames
    // would give about 0.53.
    ExpectColorNear(sprite.color, {1, 0.2f, 0.2f, 1});
    StepFrames(11);
    EXPECT_NE(sprite.color, Color::White());
    StepFrames(1);
    // The fade ends on exact white, not on the bluish colour the sprite had before the hit.
    EXPECT_EQ(sprite.color, Color::White());
    StepFrames(5);
    EXPECT_EQ(sprite.color, Color::White());
}

TEST_F(DamageAnimatorTest, OnlyALossOfHitPointsOnAVisibleBossFlashes) {
    health.Damage(0, false);
    health.Heal(1);
    EXPECT_EQ(sprite.color, (Color{0.5f, 0.5f, 1, 1}));

    sprite.color = Color::Clear();
    health.Damage(1, false);
    // Longer than a whole flash, so one that had started would have left the sprite white.
    StepFrames(20);
    EXPECT_EQ(sprite.color, Color::Clear());
}

TEST_F(DamageAnimatorTest, DestroyingItStopsTheFlashWhereItStands) {
    health.Damage(1, false);
    StepFrames(5);
    world.Destroy(animator);  // at the end of the next frame
    StepFrames(1);
    // Sampled only after the step that removes the animator, since that frame may still change the
    // colour.
    const Color halfway = sprite.color;
    StepFrames(20);

    EXPECT_EQ(sprite.color, halfway);
    EXPECT_NE(sprite.color, Red);
    EXPECT_NE(sprite.color, Color::White());
}

}  // namespace
