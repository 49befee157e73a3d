/*
 * Checks the life of a single value tween: start, delay, easing, loops, pause, rewind, kill and
 * completion, and how it follows the world's clock. Tweens are made through free functions without
 * naming a world, and stepping the fixture's world moves them. Most tests use the fixture's Linear
 * helper, which tweens the member value and journals its start and completion, so a test can check
 * both the numbers and the events. The steps are mostly exact binary fractions, which allows
 * comparison by equality.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/World.h"
#include "tween/ValueTweens.h"

using tween::Ease;
using tween::LoopType;

namespace {

// Runs a function once, in its first frame call.
class UpdateOnce : public engine::Cloneable<UpdateOnce> {
public:
    // May be empty, in which case Update does nothing.
    std::function<void()> action;

protected:
    void Update() override {
        if (auto run = std::move(action)) {
            // Cleared before the call, because a moved-from std::function has an unspecified
            // state, and so that an action set by run itself would survive for the next frame.
            action = nullptr;
            run();
        }
    }
};

// A component with something to tween, so that a tween can be tied to an owner which is then
// destroyed.
class Fader : public engine::Cloneable<Fader> {
public:
    float alpha = 1;
};

struct TweenTest : ::testing::Test {
    engine::World world;
    float value = 0;
    std::vector<std::string> journal;

    // The callbacks capture the fixture, so value and journal are shared by all tweens made here;
    // a test that makes several must reset both in between.
    tween::Tween Linear(float end, float duration) {
        return tween::To([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear)
            .OnStart([this] { journal.push_back("start"); })
            .OnComplete([this] { journal.push_back("complete"); });
    }

    void Run(int frames, float delta) {
        for (int i = 0; i < frames; ++i) world.Step(delta);
    }
};

TEST_F(TweenTest, ReachesExactValuesAndCompletesOnce) {
    tween::Tween t = Linear(1, 1);
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        world.Step(0.25f);
        seen.push_back(value);
    }
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.5f, 0.75f, 1}));
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "complete"}));
    EXPECT_FALSE(t.IsActive()) << "a completed tween is killed";

    // A marker value: had Restart or Rewind still worked, they would have written the start value
    // over it.
    value = 7;
    t.Restart().Play().Rewind().Kill();
    Run(2, 0.25f);
    EXPECT_EQ(value, 7) << "the handle of a completed tween does nothing";
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    tween::To([this] { return value; }, [this](float v) { value = v; }, 4, 1);
    Run(2, 0.25f);
    // Half the time at OutQuad is 1 - 0.5² = 0.75, and 0.75 · 4 = 3.
    EXPECT_FLOAT_EQ(value, 3);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    Linear(10, 1).SetDelay(0.5f);
    world.Step(0.25f);
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(journal.empty()) << "no start during the delay";
    // Changed during the delay on purpose. The second step uses up the delay exactly, so the tween
    // starts from 2 with no time run, and half a second later it is halfway to 10, at 6.
    value = 2;
    world.Step(0.25f);
    EXPECT_EQ(value, 2);
    EXPECT_EQ(journal, (std::vector<std::string>{"start"}));
    Run(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 6);
}

TEST_F(TweenTest, OvershootingTheEndClampsAndCompletesInThatFrame) {
    Linear(3, 0.3f);
    world.Step(0.25f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    world.Step(0.25f);
    // 0.5 s have passed of 0.3 s; the value must be the end itself, not 5 by extrapolation.
    EXPECT_EQ(value, 3);
    EXPECT_EQ(journal.back(), "complete");
}

TEST_F(TweenTest, FloatFrameDeltasLandOnTheEnd) {
    Linear(1, 0.3f);
    // Three times 0.1f is about 0.3000000045, while 0.3f is about 0.3000000119, so a sum kept in
    // double precision falls just short of the duration. The third frame must count as the end all
    // the same.
    Run(3, 0.1f);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(journal.back(), "complete");
}

TEST_F(TweenTest, LoopsCarryTheRemainderIntoTheNextLoop) {
    struct Case {
        LoopType type;
        int loops;
        std::vector<float> expected;  // after each frame of 0.1875 s, loops of 0.25 s
        bool completes;
    };
    // The times are 0.1875, 0.375, 0.5625, 0.75 and 0.9375 s. At 0.375 the second loop is 0.125 s
    // in: halfway, 0.5 in both directions. At 0.5625 two yoyo loops are over and rest at 0, while
    // the endless one is a quarter into its third loop. At 0.75 that loop ends at 1, and at 0.9375
    // the fourth has come back to 0.25.
    const Case cases[] = {
        {LoopType::Restart, 3, {0.75f, 0.5f, 0.25f, 1, 1}, true},
        {LoopType::Yoyo, 2, {0.75f, 0.5f, 0, 0, 0}, true},
        {LoopType::Yoyo, -1, {0.75f, 0.5f, 0.25f, 1, 0.25f}, false},
    };
    for (const Case& c : cases) {
        // The tween reads its start from value, so the end of the previous case must not leak into
        // this one.
        value = 0;
        journal.clear();
        tween::Tween t = Linear(1, 0.25f).SetLoops(c.loops, c.type);
        std::vector<float> seen;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            world.Step(0.1875f);
            seen.push_back(value);
        }
        EXPECT_EQ(seen, c.expected) << "loops " << c.loops;
        // back() needs an entry; the start noted in the first frame provides it, and it stays the
        // last one when the loop never completes.
        EXPECT_EQ(journal.back() == "complete", c.completes) << "loops " << c.loops;
        EXPECT_EQ(t.IsActive(), !c.completes);
        // The endless loop would otherwise go on writing to value.
        t.Kill();
    }
}

TEST_F(TweenTest, KillStopsWhereItStandsWithoutCompletion) {
    tween::Tween t = Linear(1, 1);
    Run(2, 0.25f);
    t.Kill();
    Run(4, 0.25f);
    EXPECT_EQ(value, 0.5f);
    EXPECT_EQ(journal, (std::vector<std::string>{"start"}));
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, PauseHoldsAndPlayGoesOnFromThere) {
    tween::Tween t = Linear(1, 1);
    world.Step(0.25f);
    t.Pause();
    Run(2, 0.25f);
    // The two frames spent paused are not caught up later: Play goes on from 0.25 to 0.5.
    EXPECT_EQ(value, 0.25f);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    world.Step(0.25f);
    EXPECT_EQ(value, 0.5f);
}

TEST_F(TweenTest, RewoundForeverLoopReturnsToItsStartHaltedAndPlaysAgain) {
    value = 1;
    tween::Tween blink = Linear(0.5f, 0.5f).SetLoops(-1, LoopType::Yoyo).Rewind();
    Run(2, 0.25f);
    EXPECT_EQ(value, 1) << "rewound at once, it waits halted";
    EXPECT_TRUE(journal.empty());

    blink.Play();
    Run(3, 0.25f);
    // Two frames down to 0.5, then one on the way back up.
    EXPECT_EQ(value, 0.75f);
    blink.Rewind();
    // Rewind writes the start value at once, with no step in between.
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(blink.IsPlaying());
    Run(2, 0.25f);
    EXPECT_EQ(value, 1);

    blink.Play();
    world.Step(0.25f);
    EXPECT_EQ(value, 0.75f);
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "start"})) << "a rewound tween starts again";
    EXPECT_TRUE(blink.IsActive());
}

TEST_F(TweenTest, StandsStillAtTimeScaleZero) {
    Linear(1, 1);
    world.GetClock().SetTimeScale(0);
    Run(3, 0.25f);
    EXPECT_EQ(value, 0);
    // With no time passing the tween does not even start.
    EXPECT_TRUE(journal.empty());
    world.GetClock().SetTimeScale(0.5f);
    world.Step(0.25f);
    EXPECT_EQ(value, 0.125f);
}

TEST_F(TweenTest, AnInterfaceTweenMovesByRealTimeWhileThePauseHoldsTheGame) {
    Linear(1, 1).SetIgnoreTimeScale();
    world.GetClock().SetTimeScale(0);
    Run(2, 0.25f);
    EXPECT_EQ(value, 0.5f);
}

// The step runs component updates before tweens, so a tween made in Update already gets that
// frame's 0.25 s.
TEST_F(TweenTest, ATweenMadeInAFrameCallMovesInThatFramesTweenPhase) {
    world.CreateObject("o").AddComponent<UpdateOnce>().action = [this] { Linear(1, 1); };
    world.Step(0.25f);
    EXPECT_EQ(value, 0.25f);
}

TEST_F(TweenTest, CallbacksMayKillAndMakeTweensSafely) {
    float other = 0, next = 0;
    // Both handles are declared before the callbacks that capture them by reference. The callbacks
    // run during a step, by which time both have been assigned.
    tween::Tween victim, self;
    self = Linear(1, 0.5f).OnUpdate([&] { victim.Kill(); }).OnComplete([&] {
        self.Kill();
        tween::Float(0, 1, 1, [&](float v) { next = v; }).SetEase(Ease::Linear);
    });
    // Made after self and therefore updated after it, so the kill in self's first update comes
    // before victim has written anything.
    victim = tween::To([&] { return other; }, [&](float v) { other = v; }, 1, 1);
    Run(2, 0.25f);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(other, 0) << "killed in the same phase before its turn";
    EXPECT_EQ(next, 0) << "made during the tween phase, it starts next frame";
    world.Step(0.25f);
    EXPECT_EQ(next, 0.25f);
}

TEST_F(TweenTest, WithoutAutoKillACompletedTweenCanBeRestarted) {
    tween::Tween t = Linear(1, 0.5f).SetAutoKill(false);
    Run(3, 0.25f);
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    t.Restart();
    // Restart puts the start value back at once and sets the tween playing; no Play call is
    // needed.
    EXPECT_EQ(value, 0);
    world.Step(0.25f);
    EXPECT_EQ(value, 0.5f);
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "complete", "start"}));
}

TEST_F(TweenTest, ATweenOfADestroyedOwnerIsDroppedWithoutEffect) {
    auto& object = world.CreateObject("o");
    auto& fader = object.AddComponent<Fader>();
    int updates = 0;
    // The owner passed first is what ties the tween to the component. Once the object is destroyed
    // the captured reference dangles, so neither the getter nor the setter may be called again.
    tween::Tween fade = tween::ToOf(
                            fader, [&fader] { return fader.alpha; }, [&fader](float a) { fader.alpha = a; }, 0,
                            1)
                            .OnUpdate([&] { ++updates; })
                            .OnComplete([&] { journal.push_back("complete"); });
    world.Step(0.25f);
    EXPECT_LT(fader.alpha, 1);
    world.DestroyImmediate(object);
    Run(4, 0.25f);
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(fade.IsActive());
    fade.Restart().Kill();
}

TEST_F(TweenTest, CarriesVectorsColoursAndVirtualNumbers) {
    engine::Color color{1, 0, 0, 1};
    engine::Vec2 point{};
    float number = 0;
    tween::To([&] { return color; }, [&](engine::Color c) { color = c; }, engine::Color{0, 0, 1, 0}, 1)
        .SetEase(Ease::Linear);
    tween::FromTo([&](engine::Vec2 p) { point = p; }, engine::Vec2{2, 0}, engine::Vec2{2, 4}, 1)
        .SetEase(Ease::Linear);
    tween::Float(10, 20, 1, [&](float v) { number = v; }).SetEase(Ease::Linear);
    world.Step(0.25f);
    // A quarter of the way, taken per component and including alpha: red 1 to 0 gives 0.75, blue 0
    // to 1 gives 0.25.
    EXPECT_EQ(color, (engine::Color{0.75f, 0, 0.25f, 0.75f}));
    EXPECT_EQ(point, (engine::Vec2{2, 1}));
    EXPECT_EQ(number, 12.5f);
}

TEST_F(TweenTest, AnAuthoredCurveServesAsEase) {
    tween::To([this] { return value; }, [this](float v) { value = v; }, 10, 1)
        .SetEase(tween::Curve{{0, 0, 0, 0}, {1, 1, 0, 0}});
    world.Step(0.25f);
    // With flat tangents the curve is 3t² - 2t³, at 0.25 that is 0.1875 - 0.03125 = 0.15625, times
    // 10.
    EXPECT_FLOAT_EQ(value, 1.5625f);
}

}  // namespace
