/*
 * Builds a hint with an arrow and a hand on a canvas, steps the world in hundredths of a second
 * and samples the alphas and the hand's height at chosen moments of the animation. The fixture's
 * constructor assigns the images, the group and the end of the slide before the first step. The
 * samples sit at fixed times, so a change to the animator's timing means moving them too.
 */
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Elements.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/screens/menu/HintAnimator.h"

namespace {

using ui::screens::menu::HintAnimator;

class HintAnimatorTest : public ::testing::Test {
protected:
    HintAnimatorTest() {
        auto& hint = engine::ui::CreateElement(canvas, "Hint").Object();
        animator = &hint.AddComponent<HintAnimator>();
        animator->fullGroup = hint.AddComponent<engine::ui::CanvasGroup>();
        animator->arrow = engine::ui::CreateElement(hint, "Arrow").Object().AddComponent<engine::ui::Image>();
        auto& hand = engine::ui::CreateElement(hint, "Hand");
        hand.anchoredPosition = {20, -100};
        animator->hand = hand.Object().AddComponent<engine::ui::Image>();
        animator->handAnimationEndPos = {20, 100};
        // Two steps let the animator start before a test begins to count time.
        Seconds(0.02f);
    }
    void Seconds(float seconds) {
        // Adding 0.5 rounds to the nearest step, so a product such as 0.35 * 100 that lands just
        // under 35 still gives 35 steps.
        for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5f); ++i) world.Step(0.01f);
    }
    float Arrow() { return animator->arrow->color.a; }
    float Hand() { return animator->hand->color.a; }
    float HandY() { return animator->hand->Rect()->anchoredPosition.y; }
    float Group() { return animator->fullGroup->alpha; }

    engine::World world;
    // Initialised from `world`, so it has to stay declared after it.
    engine::SceneObject& canvas = engine::ui::CreateCanvas(world, "Canvas").Object();
    HintAnimator* animator = nullptr;
};

// Each loop: 3 s of nothing, the arrow, the hand, the slide, the fade: 5.5 s in all, again and again.
TEST_F(HintAnimatorTest, WaitsThenShowsArrowAndHandSlidesAndFadesInALoopOfFiveAndAHalfSeconds) {
    // The waits in the body add up to 2.9 + 0.35 + 0.5 + 0.75 + 0.6 + 0.35 + 0.05 = 5.5 s, so the
    // second pass starts at the same phase and can repeat the checks.
    for (int loop = 0; loop < 2; ++loop) {
        Seconds(2.9f);
        EXPECT_FLOAT_EQ(Arrow(), 0) << loop;
        EXPECT_FLOAT_EQ(Group(), 1) << loop;
        Seconds(0.35f);  // 3.25: the arrow half shown
        EXPECT_NEAR(Arrow(), 0.5f, 0.1f);
        EXPECT_FLOAT_EQ(Hand(), 0);
        Seconds(0.5f);  // 3.75: the hand half shown, still at its start
        EXPECT_NEAR(Arrow(), 1, 0.01f);
        EXPECT_NEAR(Hand(), 0.5f, 0.1f);
        EXPECT_FLOAT_EQ(HandY(), -100);
        Seconds(0.75f);  // 4.5: sliding
        EXPECT_GT(HandY(), -100);
        EXPECT_LT(HandY(), 100);
        Seconds(0.6f);  // 5.1: at the arrow's head, the hint fading
        EXPECT_NEAR(HandY(), 100, 0.5f);
        EXPECT_LT(Group(), 1);
        Seconds(0.35f);  // 5.45: nearly gone
        EXPECT_LT(Group(), 0.2f);
        Seconds(0.05f);
    }
}

TEST_F(HintAnimatorTest, HiddenItStartsOverFromItsPauseWhenShownAgain) {
    // 4.5 s is in mid-slide, so a hand back at -100 later on shows a restart and not a resumed
    // slide.
    Seconds(4.5f);
    animator->Object().SetActive(false);
    Seconds(1);
    animator->Object().SetActive(true);
    Seconds(2.9f);
    EXPECT_FLOAT_EQ(Arrow(), 0);
    EXPECT_NEAR(HandY(), -100, 0.01f);
    Seconds(0.6f);
    EXPECT_NEAR(Arrow(), 1, 0.03f);
}

}  // namespace
