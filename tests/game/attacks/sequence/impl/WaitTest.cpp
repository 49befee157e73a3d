/*
 * Checks how many ticks a wait takes, and what happens to it when it is reset, updated after it
 * has finished, or paused. A boss object updates one wait per tick, driven by physics steps or by
 * frames, and the tests read the wait's finished flag between ticks. The difference between a
 * repeatable and a one-shot wait shows in that flag and in the warnings caught from the log.
 */
#include "game/attacks/sequence/impl/Wait.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "game/Ticker.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace {

using attacks::sequence::impl::Wait;
using game_test::FrameDeltaFor;
using game_test::Ticker;
using game_test::TickKind;

// Compared as a whole with the logged text, so a change of wording there has to be made here too.
constexpr const char* FinishedWarning = "Timer finished and isn't repeatable but still using";

// A boss of the given kind that ticks one wait and counts its ticks.
struct WaitingBoss {
    // The tick lambda keeps a pointer to this boss, so the boss must not be copied or moved once
    // it is built.
    WaitingBoss(TickKind kind, std::shared_ptr<Wait> waitItem) : wait(std::move(waitItem)) {
        auto& ticker = world.CreateObject("boss").AddComponent<Ticker>();
        ticker.kind = kind;
        ticker.onTick = [this] {
            ++ticks;
            wait->Update();
        };
        delta = FrameDeltaFor(kind);
    }

    // One frame is one tick for both kinds at their frame length.
    void Tick() { world.Step(delta); }

    engine::World world;
    std::shared_ptr<Wait> wait;
    float delta;
    int ticks = 0;
};

struct WaitCase {
    TickKind kind;
    float seconds;
    // Counted from 1 and including the update that sets the flag: a zero wait finishes on tick 1,
    // and a 0.02 s wait in physics steps on tick 2.
    int finishingTick;
};

void PrintTo(const WaitCase& c, std::ostream* os) { *os << game_test::NameOf(c.kind) << ", " << c.seconds << " s"; }

class WaitTiming : public ::testing::TestWithParam<WaitCase> {};

// The tick on which a wait finishes: one after the summed float deltas first reach
// its span. Float sums fall short of round numbers: fifty 0.02 steps make
// 0.99999958, so a 1 s wait needs a 51st step and finishes on tick 52, not 51.
TEST_P(WaitTiming, FinishesOnTheTickAfterTheSummedDeltaReachesItsSpanThenCountsAgainFromZero) {
    const WaitCase c = GetParam();
    WaitingBoss boss(c.kind, std::make_shared<Wait>(c.seconds, true));

    // The second lap runs without a Reset: updating a finished repeatable wait starts it again.
    // For 0.1 s the laps end on ticks 7 and 14, so no time left over from the first lap shortens
    // the second.
    for (int lap = 1; lap <= 2; ++lap) {
        for (int tick = 1; tick < c.finishingTick; ++tick) {
            boss.Tick();
            // An assertion rather than an expectation, so a wait that ends early stops the case
            // here instead of failing on each remaining tick.
            ASSERT_FALSE(boss.wait->IsFinished()) << "lap " << lap << ", tick " << tick;
        }
        boss.Tick();
        EXPECT_TRUE(boss.wait->IsFinished()) << "lap " << lap;
        EXPECT_EQ(boss.ticks, lap * c.finishingTick);
    }
}

INSTANTIATE_TEST_SUITE_P(
    BothTickKinds, WaitTiming,
    ::testing::Values(WaitCase{TickKind::PhysicsStep, 0, 1}, WaitCase{TickKind::PhysicsStep, 0.02f, 2},
                      WaitCase{TickKind::PhysicsStep, 0.1f, 7}, WaitCase{TickKind::PhysicsStep, 0.5f, 26},
                      WaitCase{TickKind::PhysicsStep, 0.7f, 37}, WaitCase{TickKind::PhysicsStep, 1, 52},
                      WaitCase{TickKind::PhysicsStep, 1.5f, 77}, WaitCase{TickKind::Frame, 0, 1},
                      WaitCase{TickKind::Frame, 0.02f, 3}, WaitCase{TickKind::Frame, 0.5f, 31},
                      WaitCase{TickKind::Frame, 0.7f, 43}, WaitCase{TickKind::Frame, 1, 62}),
    [](const ::testing::TestParamInfo<WaitCase>& testInfo) {
        // Test names allow no decimal point, so the span is written in hundredths of a second: 0.5
        // s ends in "50cs". Two cases of one kind must differ in that number, or their names
        // clash.
        return std::string(game_test::NameOf(testInfo.param.kind)) + "_" +
               std::to_string(static_cast<int>(testInfo.param.seconds * 100)) + "cs";
    });

class WaitReuse : public ::testing::Test {
protected:
    std::vector<std::string> warnings;
    // Unlike a filter on one message, this keeps the text of any warning, so a test that expects
    // none fails on an unrelated one as well.
    engine::ScopedLogSink sink{[this](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(message);
    }};
};

// A zero wait finishes on its first tick, which brings both waits to the finished state before the
// reset. Resetting the one-shot leaves it finished and logs nothing; the warning comes from an
// update.
TEST_F(WaitReuse, ResetMakesOnlyARepeatableWaitUnfinished) {
    WaitingBoss repeatable(TickKind::PhysicsStep, std::make_shared<Wait>(0, true));
    WaitingBoss oneShot(TickKind::PhysicsStep, std::make_shared<Wait>(0, false));
    repeatable.Tick();
    oneShot.Tick();

    repeatable.wait->Reset();
    oneShot.wait->Reset();

    EXPECT_FALSE(repeatable.wait->IsFinished());
    EXPECT_TRUE(oneShot.wait->IsFinished());
    EXPECT_TRUE(warnings.empty());
}

TEST_F(WaitReuse, AOneShotWaitUpdatedAfterFinishingWarnsOnceAndCountsItsSpanAgain) {
    WaitingBoss boss(TickKind::PhysicsStep, std::make_shared<Wait>(0.1f, false));
    for (int tick = 1; tick <= 7; ++tick) boss.Tick();
    ASSERT_TRUE(boss.wait->IsFinished());
    ASSERT_TRUE(warnings.empty());

    // Tick 8 does two things: it warns and it counts as the first tick of the new span. The second
    // span therefore ends on tick 14, seven ticks after the first.
    boss.Tick();
    EXPECT_EQ(warnings, std::vector<std::string>{FinishedWarning});
    EXPECT_FALSE(boss.wait->IsFinished());

    for (int tick = 9; tick <= 14; ++tick) boss.Tick();
    EXPECT_TRUE(boss.wait->IsFinished());
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(WaitReuse, ARepeatableWaitNeverWarns) {
    WaitingBoss boss(TickKind::PhysicsStep, std::make_shared<Wait>(0, true));
    // With a zero span, ticks 2 to 5 each update a wait that has already finished, which is the
    // very case in which a one-shot would warn.
    for (int tick = 1; tick <= 5; ++tick) boss.Tick();
    EXPECT_TRUE(boss.wait->IsFinished());
    EXPECT_TRUE(warnings.empty());
}

TEST(WaitPause, StandsStillWhileTheTimeScaleIsZeroAndGoesOnFromWhereItStood) {
    for (TickKind kind : {TickKind::PhysicsStep, TickKind::Frame}) {
        WaitingBoss boss(kind, std::make_shared<Wait>(0.1f, true));
        // A 0.1 s wait takes 7 ticks for both kinds, so three ticks leave it well inside its span
        // when the pause begins.
        for (int tick = 1; tick <= 3; ++tick) boss.Tick();
        const int ticksBeforePause = boss.ticks;

        boss.world.GetClock().SetTimeScale(0);
        for (int frame = 0; frame < 100; ++frame) boss.Tick();
        EXPECT_FALSE(boss.wait->IsFinished()) << game_test::NameOf(kind);
        // A frame-ticking boss is still ticked (with a zero delta); a physics-step one is not ticked at all.
        EXPECT_EQ(boss.ticks, ticksBeforePause + (kind == TickKind::Frame ? 100 : 0)) << game_test::NameOf(kind);

        boss.world.GetClock().SetTimeScale(1);
        // Ticks 4 to 6 go on from the three made before the pause, and tick 7 finishes the wait.
        // Had the pause cleared the sum, it would still be unfinished there.
        for (int tick = 4; tick < 7; ++tick) boss.Tick();
        EXPECT_FALSE(boss.wait->IsFinished()) << game_test::NameOf(kind);
        boss.Tick();
        EXPECT_TRUE(boss.wait->IsFinished()) << game_test::NameOf(kind);
    }
}

}  // namespace
