/*
 * Pins down on which tick a sequence of attack steps runs its children, moves on, ends, wraps to
 * its start or starts over after a reset. A boss object in a bare world updates one program per
 * tick, and recording callbacks inside that program note their name with the current tick number.
 * The tests compare this record with hand-counted ticks, so an extra or a lost tick in the
 * sequence shows up as a shifted number.
 */
#include "game/attacks/sequence/AttackSequence.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "game/Ticker.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "game/attacks/sequence/impl/Callback.h"
#include "game/attacks/sequence/impl/Wait.h"

namespace {

using attacks::sequence::AttackSequence;
using attacks::sequence::ISequenceItem;
using attacks::sequence::impl::Callback;
using attacks::sequence::impl::Wait;
using game_test::FrameDeltaFor;
using game_test::Ticker;
using game_test::TickKind;
using Items = AttackSequence::Items;
using Fired = std::pair<std::string, int>;

// A boss that ticks one program; its callbacks write down on which tick they ran.
class SequenceBoss {
public:
    // The frame delta follows the tick kind, so that one world step gives one tick. The tick
    // lambda holds this, so a boss must stay where it was built, and it calls through program,
    // which starts out null: set it before the first Tick.
    explicit SequenceBoss(TickKind kind = TickKind::PhysicsStep) : _delta(FrameDeltaFor(kind)) {
        auto& ticker = world.CreateObject("boss").AddComponent<Ticker>();
        ticker.kind = kind;
        ticker.onTick = [this] {
            // Counted before the update, so a callback run by the very first tick records 1, not
            // 0.
            ++ticks;
            program->Update();
        };
    }

    std::shared_ptr<Callback> Record(std::string name) {
        // The name is copied into the callback, while ticks is read when the callback runs, not
        // when the program is built.
        return Callback::From([this, name] { fired.emplace_back(name, ticks); });
    }

    void Tick(int count = 1) {
        for (int i = 0; i < count; ++i) world.Step(_delta);
    }

    engine::World world;
    std::shared_ptr<ISequenceItem> program;
    std::vector<Fired> fired;
    int ticks = 0;

private:
    float _delta;
};

// Tick 1 runs "a", tick 2 runs "b", and tick 3 finds nothing left and marks the inner list
// finished. The parent passes it in tick 4 and runs "after" in that same update, so a nested list
// of two callbacks costs three ticks.
TEST(OneShotSequence, RunsOneChildPerTickThenSpendsOneTickNoticingTheEnd) {
    SequenceBoss boss;
    auto once = std::make_shared<AttackSequence>(Items{boss.Record("a"), boss.Record("b")}, false);
    boss.program = std::make_shared<AttackSequence>(Items{once, boss.Record("after")}, false);

    boss.Tick(3);
    EXPECT_EQ(boss.fired, (std::vector<Fired>{{"a", 1}, {"b", 2}}));
    EXPECT_TRUE(once->IsFinished());
    EXPECT_FALSE(boss.program->IsFinished());

    boss.Tick(3);
    EXPECT_EQ(boss.fired, (std::vector<Fired>{{"a", 1}, {"b", 2}, {"after", 4}}));
    EXPECT_TRUE(boss.program->IsFinished());
}

TEST(OneShotSequence, ResetOnlyRewindsSoFinishedChildrenArePassedWithoutAnUpdate) {
    SequenceBoss boss;
    auto once = std::make_shared<AttackSequence>(Items{boss.Record("a"), boss.Record("b")}, false);
    boss.program = once;
    boss.Tick(3);

    // Tick 3 has already ended the list, so the rewind is what makes it unfinished again; the
    // children keep their own state.
    once->Reset();
    EXPECT_FALSE(once->IsFinished());
    boss.Tick(2);
    // "a" is still finished and only passed; "b", updated again, fires again.
    EXPECT_EQ(boss.fired, (std::vector<Fired>{{"a", 1}, {"b", 2}, {"b", 4}}));
}

struct LapCase {
    TickKind kind;
    std::vector<int> shotTicks;
};

// GoogleTest picks this up by argument type, so a failing case is shown by its tick kind instead
// of as raw bytes.
void PrintTo(const LapCase& c, std::ostream* os) { *os << game_test::NameOf(c.kind); }

class RepeatingLap : public ::testing::TestWithParam<LapCase> {};

// One lap of [Wait 1; shot] is the wait's ticks plus one for the shot; the
// update that wraps to the start already counts the wait again.
TEST_P(RepeatingLap, ShootsOncePerLapAfterTheWaitsTicks) {
    const LapCase c = GetParam();
    SequenceBoss boss(c.kind);
    boss.program = std::make_shared<AttackSequence>(Items{std::make_shared<Wait>(1, true), boss.Record("shot")}, true);

    // One tick past the last expected shot, so that the list has wrapped once more and a shot
    // right behind the last one would be recorded too.
    boss.Tick(c.shotTicks.back() + 1);

    std::vector<int> shotTicks;
    for (const auto& [name, tick] : boss.fired) shotTicks.push_back(tick);
    EXPECT_EQ(shotTicks, c.shotTicks);
    EXPECT_FALSE(boss.program->IsFinished());
}

// A 1 s wait takes 52 physics steps or 62 frames. With one tick for the shot a lap is 53 or 63
// ticks, which gives 53, 106, 159 and 63, 126, 189.
INSTANTIATE_TEST_SUITE_P(BothTickKinds, RepeatingLap,
                         ::testing::Values(LapCase{TickKind::PhysicsStep, {53, 106, 159}},
                                           LapCase{TickKind::Frame, {63, 126, 189}}),
                         [](const ::testing::TestParamInfo<LapCase>& testInfo) {
                             return std::string(game_test::NameOf(testInfo.param.kind));
                         });

TEST(RepeatingSequence, WithAConditionReportsFinishedExactlyWhileItHoldsAndKeepsRunning) {
    SequenceBoss boss;
    bool stop = false;
    // The condition reads stop by reference, so flipping the flag changes IsFinished at once,
    // without an update in between.
    auto repeat = std::make_shared<AttackSequence>(Items{boss.Record("c")}, [&stop] { return stop; });
    boss.program = repeat;

    boss.Tick(2);
    EXPECT_FALSE(repeat->IsFinished());
    stop = true;
    EXPECT_TRUE(repeat->IsFinished());
    boss.Tick(2);
    // Two ticks before and two after the condition came true: the list goes on firing while it
    // reports finished, and wrapping a one-item list costs no tick.
    EXPECT_EQ(boss.fired.size(), 4u);
    stop = false;
    EXPECT_FALSE(repeat->IsFinished());
}

TEST(RepeatingSequence, WithoutAConditionNeverFinishesSoItsParentNeverGetsPast) {
    SequenceBoss boss;
    auto forever = std::make_shared<AttackSequence>(Items{boss.Record("c")}, true);
    boss.program = std::make_shared<AttackSequence>(Items{forever, boss.Record("after")}, false);

    boss.Tick(50);
    EXPECT_EQ(boss.fired.size(), 50u);
    EXPECT_EQ(boss.fired.back(), (Fired{"c", 50}));
    EXPECT_FALSE(boss.program->IsFinished());
}

TEST(RepeatingSequence, AnEmptyListIsUpdatedHarmlessly) {
    AttackSequence empty(Items{}, true);
    empty.Update();
    EXPECT_FALSE(empty.IsFinished());
}

class RestartedOneShot : public ::testing::Test {
protected:
    // Declared before the sink, as is the boss: the sink's callback uses both, and members are
    // destroyed in reverse order.
    std::vector<int> warningTicks;
    SequenceBoss boss;
    engine::ScopedLogSink sink{[this](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Warning && message == "Timer finished and isn't repeatable but still using")
            warningTicks.push_back(boss.ticks);
    }};
};

// A one-shot list restarted by its repeating parent: its finished first child is
// passed at once, a callback after it fires again, and a one-shot wait warns and
// counts its span again (0.1 s is 7 physics steps).
TEST_F(RestartedOneShot, PassesItsFinishedFirstChildAndRerunsTheRest) {
    auto once = std::make_shared<AttackSequence>(
        Items{boss.Record("a"), std::make_shared<Wait>(0.1f, false), boss.Record("b")}, false);
    boss.program = std::make_shared<AttackSequence>(Items{once, boss.Record("c")}, true);

    // The first round runs "a" in tick 1, waits in ticks 2 to 8, runs "b" in 9, ends in 10, and
    // "c" follows in 11. Later rounds skip "a" and so last ten ticks: 12 warns and starts the
    // wait, 18 finishes it, 19 is "b", 21 is "c".
    boss.Tick(31);

    EXPECT_EQ(boss.fired,
              (std::vector<Fired>{{"a", 1}, {"b", 9}, {"c", 11}, {"b", 19}, {"c", 21}, {"b", 29}, {"c", 31}}));
    EXPECT_EQ(warningTicks, (std::vector<int>{12, 22}));
}

// A one-shot wait directly in a repeating list is reset to no effect: from the
// second lap on, the update after each wrap warns, then the wait counts as in the first lap.
TEST_F(RestartedOneShot, AOneShotWaitFirstInARepeatingListWarnsAfterEachWrap) {
    boss.program = std::make_shared<AttackSequence>(Items{std::make_shared<Wait>(0.1f, false), boss.Record("c")}, true);

    // The wait fills ticks 1 to 7 and "c" takes 8. Tick 9 warns and is also the first of the next
    // seven, so laps stay eight ticks long.
    boss.Tick(24);

    EXPECT_EQ(boss.fired, (std::vector<Fired>{{"c", 8}, {"c", 16}, {"c", 24}}));
    EXPECT_EQ(warningTicks, (std::vector<int>{9, 17}));
}

TEST(PausedFrameBoss, StillRunsItemsThatTakeNoTimeButItsWaitsStandStill) {
    SequenceBoss boss(TickKind::Frame);
    boss.program = std::make_shared<AttackSequence>(
        Items{boss.Record("before"), std::make_shared<Wait>(0.1f, true), boss.Record("after")}, false);
    // A frame-ticking boss is still updated at time scale zero, but with a zero delta, so "before"
    // runs in tick 1 and the wait holds back "after" for the other 99 ticks.
    boss.world.GetClock().SetTimeScale(0);

    boss.Tick(100);

    EXPECT_EQ(boss.fired, (std::vector<Fired>{{"before", 1}}));
}

}  // namespace
