/*
 * Plays the shared animators and the delay processor on a sprite and its shadow, and checks
 * scales, alphas and whether the state ends. Run puts the state under test in front of a recorded
 * one, so the first journal line means that the chain has moved on. World steps of 0.02 s drive
 * the tweens, which makes a 0.2 s animation ten steps long and five steps its middle. Several
 * tests finish the state midway, because some animations then stop and others play on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "game/attacks/bullets/core/state/Recorder.h"
#include "game/attacks/bullets/core/state/State.h"
#include "game/attacks/bullets/core/state/StatesHolder.h"
#include "game/attacks/bullets/core/state/processors/common/impl/AppearScaleAlphaViewAnimator.h"
#include "game/attacks/bullets/core/state/processors/common/impl/DelayedPhysicsProcessor.h"
#include "game/attacks/bullets/core/state/processors/common/impl/DisappearAlphaViewAnimator.h"
#include "game/attacks/bullets/core/state/processors/common/impl/DisappearScaleAlphaViewAnimator.h"
#include "game/attacks/bullets/core/state/processors/common/impl/ScaleViewAnimator.h"
#include "game/attacks/bullets/staticBullet/fire/state/EndlessScaleViewAnimator.h"

namespace {

using namespace attacks::bullets::core::state;
using namespace attacks::bullets::core::state::processors::common::impl;
using attacks::bullets::staticBullet::fire::state::EndlessScaleViewAnimator;
using bullettest::Journal;
using bullettest::RecordingAnimator;

// Allows for float rounding where a tween brings a value to a non-zero target.
constexpr float AnimatorNear = 1e-4f;

// A bullet's look, a sprite and a shadow at authored scales and alphas, and a
// chain of the state under test followed by a recorded one, so the test sees
// when the state under test ends.
class SharedAnimatorsTest : public ::testing::Test {
protected:
    // Sprite and shadow get different scales and alphas, so an animator that mixed them up would
    // miss the expected values.
    SharedAnimatorsTest() {
        sprite.GetTransform().SetLocalScale({2, 2, 2});
        shadow.GetTransform().SetLocalScale({1.5f, 1.5f, 1.5f});
        spriteRenderer.color = {1, 0.5f, 0.25f, 0.8f};
        shadowRenderer.color = {0, 0, 0, 0.6f};
    }

    // Either part may be null. No step is made here, so checks right after Run see what the start
    // alone has set.
    void Run(std::unique_ptr<processors::core::IViewAnimator> animator,
             std::unique_ptr<processors::core::IPhysicsProcessor> processor = nullptr) {
        std::vector<std::unique_ptr<IState>> states;
        auto tested = std::make_unique<State>(holder, std::move(animator), std::move(processor));
        // Taken before the state moves into the holder, which owns it from then on; tests use it
        // to finish the state midway.
        underTest = tested.get();
        states.push_back(std::move(tested));
        states.push_back(std::make_unique<State>(holder, std::make_unique<RecordingAnimator>("next", journal),
                                                 nullptr));
        holder.Init(std::move(states));
        holder.Start();
    }
    // Relies on the "next" recorder being the journal's only writer. A test that builds a second
    // chain must clear the journal first.
    bool Ended() const { return !journal->empty(); }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) world.Step(0.02f);
    }
    float SpriteScale() const { return sprite.GetTransform().LocalScale().x; }
    float ShadowScale() const { return shadow.GetTransform().LocalScale().x; }

    engine::World world;
    engine::SceneObject& bullet = world.CreateObject("bullet");
    engine::SceneObject& sprite = bullet.CreateChild("sprite");
    engine::SceneObject& shadow = bullet.CreateChild("shadow");
    engine::SpriteRenderer& spriteRenderer = sprite.AddComponent<engine::SpriteRenderer>();
    engine::SpriteRenderer& shadowRenderer = shadow.AddComponent<engine::SpriteRenderer>();
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    // Declared after the world and the renderers, so it is destroyed before them and its states do
    // not outlive what they refer to.
    StatesHolder holder;
    State* underTest = nullptr;
};

// The parameter is the animator's last argument, so the test runs once with the animation ending
// its state and once without.
class Appearance : public SharedAnimatorsTest, public ::testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(FinishStateOnComplete, Appearance, ::testing::Bool());

TEST_P(Appearance, GrowsAndFadesInToTheAuthoredLook) {
    Run(std::make_unique<AppearScaleAlphaViewAnimator>(spriteRenderer, shadowRenderer, sprite, shadow, 0.2f,
                                                       GetParam()));
    EXPECT_EQ(SpriteScale(), 0);
    EXPECT_EQ(ShadowScale(), 0);
    EXPECT_EQ(spriteRenderer.color, (engine::Color{1, 0.5f, 0.25f, 0})) << "only the alpha is hidden";
    EXPECT_EQ(shadowRenderer.color.a, 0);
    Steps(5);
    EXPECT_GT(SpriteScale(), 0);
    EXPECT_LT(SpriteScale(), 2);
    EXPECT_FALSE(Ended());
    Steps(5);
    EXPECT_NEAR(SpriteScale(), 2, AnimatorNear);
    EXPECT_NEAR(ShadowScale(), 1.5f, AnimatorNear);
    EXPECT_NEAR(spriteRenderer.color.a, 0.8f, AnimatorNear);
    EXPECT_NEAR(shadowRenderer.color.a, 0.6f, AnimatorNear);
    EXPECT_EQ(Ended(), GetParam()) << "without it, the state's processor ends the state";
}

TEST_F(SharedAnimatorsTest, AnAppearancePlaysToItsEndAfterItsStateIsFinishedAndSkipsAMissingShadow) {
    // With a null shadow renderer and object, the shadow must keep its authored 1.5 scale and 0.6
    // alpha.
    Run(std::make_unique<AppearScaleAlphaViewAnimator>(spriteRenderer, nullptr, sprite, nullptr, 0.2f, false));
    Steps(5);
    // Finishing halfway does not stop this animation: the remaining five steps still bring the
    // sprite to its full look.
    underTest->Finish();
    Steps(5);
    EXPECT_NEAR(SpriteScale(), 2, AnimatorNear);
    EXPECT_NEAR(spriteRenderer.color.a, 0.8f, AnimatorNear);
    EXPECT_EQ(ShadowScale(), 1.5f);
    EXPECT_EQ(shadowRenderer.color.a, 0.6f);
}

TEST_F(SharedAnimatorsTest, ADelayEndsItsStateInGameTimeUnlessTheStateIsFinishedFirst) {
    Run(nullptr, std::make_unique<DelayedPhysicsProcessor>(0.05f));
    // Two steps make 0.04 s, short of the 0.05 s delay; the third makes 0.06 s and passes it.
    Steps(2);
    EXPECT_FALSE(Ended());
    Steps(1);
    EXPECT_TRUE(Ended());

    journal->clear();
    StatesHolder otherHolder;
    std::vector<std::unique_ptr<IState>> states;
    states.push_back(std::make_unique<State>(otherHolder, nullptr, std::make_unique<DelayedPhysicsProcessor>(0.05f)));
    states.push_back(std::make_unique<State>(otherHolder, std::make_unique<RecordingAnimator>("next", journal),
                                             nullptr));
    otherHolder.Init(std::move(states));
    otherHolder.Start();
    // The state is finished after 0.02 s. The ten further steps go well past the delay, so a timer
    // still running would have started "next".
    Steps(1);
    otherHolder.Finish();
    Steps(10);
    EXPECT_FALSE(Ended());
}

TEST_F(SharedAnimatorsTest, AFadeOutNeverEndsItsStateAndStopsWhereItIsWhenFinished) {
    Run(std::make_unique<DisappearAlphaViewAnimator>(spriteRenderer, shadowRenderer, 0.2f));
    Steps(5);
    float halfWay = spriteRenderer.color.a;
    EXPECT_GT(halfWay, 0);
    EXPECT_LT(halfWay, 0.8f);
    underTest->Finish();
    Steps(10);
    // Exact equality is meant here: after Finish the alpha must not change at all, so it has to be
    // the very value sampled before.
    EXPECT_EQ(spriteRenderer.color.a, halfWay);
    EXPECT_FALSE(Ended());
}

TEST_F(SharedAnimatorsTest, AFadeOutOfBothSpritesRunsToNothingWithoutEndingItsState) {
    Run(std::make_unique<DisappearAlphaViewAnimator>(spriteRenderer, shadowRenderer, 0.2f));
    // Twenty steps are twice the fade's length, so the state has had ample time to end if the fade
    // were to end it.
    Steps(20);
    EXPECT_EQ(spriteRenderer.color, (engine::Color{1, 0.5f, 0.25f, 0}));
    EXPECT_EQ(shadowRenderer.color.a, 0);
    EXPECT_FALSE(Ended()) << "the state's processor decides";
}

TEST_F(SharedAnimatorsTest, AShrinkingFadeEndsItsStateOnceEverythingIsGone) {
    Run(std::make_unique<DisappearScaleAlphaViewAnimator>(spriteRenderer, nullptr, 0.2f, sprite, shadow,
                                                          tween::Ease::InCubic));
    // Halfway in time the eased progress is 0.5³ = 0.125, so the sprite is still near 2 × 0.875 =
    // 1.75. A linear shrink would already be at 1.
    Steps(5);
    // In-cubic over the whole: little has gone half-way.
    EXPECT_GT(SpriteScale(), 1.5f);
    EXPECT_FALSE(Ended());
    Steps(5);
    EXPECT_TRUE(Ended());
    EXPECT_EQ(SpriteScale(), 0);
    EXPECT_EQ(ShadowScale(), 0);
    EXPECT_EQ(spriteRenderer.color.a, 0);
    EXPECT_EQ(shadowRenderer.color.a, 0.6f) << "no shadow sprite was given";
}

TEST_F(SharedAnimatorsTest, AGrowthEndsItsStateOnlyWhenAskedAndAKilledOneStaysHalfGrown) {
    Run(std::make_unique<ScaleViewAnimator>(sprite, shadow, 0.2f, true));
    EXPECT_EQ(SpriteScale(), 0);
    Steps(10);
    EXPECT_TRUE(Ended());
    EXPECT_NEAR(SpriteScale(), 2, AnimatorNear);
    EXPECT_NEAR(ShadowScale(), 1.5f, AnimatorNear);

    StatesHolder otherHolder;
    std::vector<std::unique_ptr<IState>> states;
    State* growing = nullptr;
    {
        // The sprite is back at about 2 after the first growth, so this one grows to the same
        // size. The null shadow is left alone at 1.5.
        auto state = std::make_unique<State>(otherHolder, std::make_unique<ScaleViewAnimator>(sprite, nullptr, 0.2f, false),
                                             nullptr);
        growing = state.get();
        states.push_back(std::move(state));
    }
    otherHolder.Init(std::move(states));
    otherHolder.Start();
    Steps(5);
    // Finishing stops this growth where it is, unlike the appearance animation, which plays on.
    growing->Finish();
    float halfGrown = SpriteScale();
    Steps(10);
    EXPECT_GT(halfGrown, 0);
    EXPECT_LT(halfGrown, 2);
    EXPECT_EQ(SpriteScale(), halfGrown);
    EXPECT_EQ(ShadowScale(), 1.5f);
}

TEST_F(SharedAnimatorsTest, APulseGoesMaxMinMaxOncePerStepWithItsShadowUntilFinished) {
    // The scale runs between 0.5 and 2, the shadow at 1.5 times that, with a full pulse of 0.2 s:
    // five steps down and five up.
    Run(std::make_unique<EndlessScaleViewAnimator>(sprite, shadow, 0.5f, 2, 1.5f, 0.2f));
    struct Point {
        int steps;  // from the start
        float scale;
    };
    int done = 0;
    // Step 40 completes four pulses and is back at 2. Step 42 is two of five steps down: 2 − 0.4 ×
    // 1.5 = 1.4, with the shadow at 2.1.
    for (Point p : {Point{0, 2}, Point{5, 0.5f}, Point{10, 2}, Point{15, 0.5f}, Point{40, 2}, Point{42, 1.4f}}) {
        // Points count from the start, so only the difference is stepped, for example 40 − 15 =
        // 25.
        Steps(p.steps - done);
        done = p.steps;
        EXPECT_NEAR(SpriteScale(), p.scale, AnimatorNear) << p.steps;
        EXPECT_NEAR(ShadowScale(), 1.5f * p.scale, AnimatorNear) << p.steps;
    }
    // A pulse still running would reach its minimum of 0.5 three steps later, at step 45, so
    // staying at 1.4 shows that it stopped.
    underTest->Finish();
    Steps(3);
    EXPECT_NEAR(SpriteScale(), 1.4f, AnimatorNear);
    EXPECT_FALSE(Ended());
}

}  // namespace
