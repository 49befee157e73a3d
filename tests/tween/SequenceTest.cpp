/*
 * Checks how a sequence lays tweens, intervals and callbacks on one timeline and drives them as a
 * whole through easing, loops, rewinding and killing. The tests record the tweened values after
 * each step of 0.25 s and compare the rows with a table worked out from the timeline. Callbacks
 * that must fall in a certain frame write to the journal with the frame number. The tweened
 * variables are captured by reference, so they must live for as long as the world is stepped.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/World.h"
#include "tween/ObjectTweens.h"
#include "tween/Sequence.h"
#include "tween/ValueTweens.h"

using tween::Ease;
using tween::LoopType;

namespace {

struct SequenceTest : ::testing::Test {
    engine::World world;
    std::vector<std::string> journal;

    // The current value is read through the getter, not passed in, so a tween placed later on the
    // timeline can begin from what the variable holds by then.
    tween::Tween Linear(float& value, float end, float duration) {
        return tween::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }

    // The frame number in the entry lets one comparison check both the order of the callbacks and
    // the frame they ran in.
    void Note(const std::string& what) { journal.push_back(what + "@" + std::to_string(world.GetClock().FrameCount())); }
};

TEST_F(SequenceTest, AppendJoinInsertIntervalsAndCallbacksPlaceTweensOnOneTimeline) {
    float a = 0, b = 0, c = 0, d = 0;
    // Placement depends on the order of the calls. Before PrependInterval, d is inserted at 0.25
    // and c starts at 0.5 + 0.25 = 0.75; the prepended interval then shifts everything by 0.25.
    // Insert leaves the append position where it was.
    tween::NewSequence()
        .Append(Linear(a, 1, 0.5f))      // 0.25 .. 0.75 once the prepended interval is in
        .Join(Linear(b, 1, 0.25f))       // 0.25 .. 0.5
        .AppendInterval(0.25f)           // 0.75 .. 1
        .AppendCallback([&] { Note("callback"); })  // 1
        .Append(Linear(c, 1, 0.5f))      // 1 .. 1.5
        .Insert(0.25f, Linear(d, 1, 0.5f))  // 0.5 .. 1
        .PrependInterval(0.25f)
        .OnComplete([&] { Note("complete"); });

    std::vector<std::array<float, 4>> seen;
    // The timeline is 1.5 s long, six frames; the seventh shows that nothing moves or completes
    // again.
    for (int frame = 0; frame < 7; ++frame) {
        world.Step(0.25f);
        seen.push_back({a, b, c, d});
    }
    const std::vector<std::array<float, 4>> expected = {
        {0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 1, 0, 0.5f}, {1, 1, 0, 1}, {1, 1, 0.5f, 1}, {1, 1, 1, 1}, {1, 1, 1, 1},
    };
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(journal, (std::vector<std::string>{"callback@4", "complete@6"}));
}

TEST_F(SequenceTest, ItsEaseActsOnTheWholeTimeline) {
    float a = 0, b = 0;
    // The ease bends the timeline's time, and the linear tweens then read from it: at 0.0625 s, a
    // is 0.0625 / 0.5 = 0.125. The third frame jumps from 0.25 to 0.5625, past the end of a at
    // 0.5, and must still leave a at exactly 1.
    tween::NewSequence().Append(Linear(a, 1, 0.5f)).Append(Linear(b, 1, 0.5f)).SetEase(Ease::InQuad);
    std::vector<std::array<float, 2>> seen;
    for (int frame = 0; frame < 4; ++frame) {
        world.Step(0.25f);
        seen.push_back({a, b});
    }
    // Timeline at 0.0625, 0.25, 0.5625 and 1 s.
    EXPECT_EQ(seen, (std::vector<std::array<float, 2>>{{0.125f, 0}, {0.5f, 0}, {1, 0.125f}, {1, 1}}));
}

TEST_F(SequenceTest, ABreathingLoopRestartsEachLoopAndReplaysAfterRewind) {
    auto& object = world.CreateObject("o");
    auto& transform = object.GetTransform();
    int starts = 0;
    tween::Sequence breathing = tween::NewSequence()
                                    .Append(tween::ScaleTo(object, 1.0f, 0.5f).SetEase(Ease::InOutQuad))
                                    .Append(tween::ScaleTo(object, 1.2f, 0.5f).SetEase(Ease::InOutQuad))
                                    .OnStart([&] {
                                        ++starts;
                                        // Runs before the first scale tween reads its start value,
                                        // so the loop breathes from 1.2 whatever the scale was
                                        // before.
                                        transform.SetLocalScale({1.2f, 1.2f, 1.2f});
                                    })
                                    .SetLoops(-1);
    std::vector<float> seen;
    for (int frame = 0; frame < 5; ++frame) {
        world.Step(0.25f);
        seen.push_back(transform.LocalScale().x);
    }
    // 1.2 down to 1.0 in two frames, back up in two, then the first frame of the second loop.
    const std::vector<float> expected = {1.1f, 1.0f, 1.1f, 1.2f, 1.1f};
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_FLOAT_EQ(seen[i], expected[i]) << "frame " << i;

    breathing.Rewind();  // the object is disabled
    EXPECT_FLOAT_EQ(transform.LocalScale().x, 1.2f);
    world.Step(0.25f);
    EXPECT_FLOAT_EQ(transform.LocalScale().x, 1.2f);

    // Disturbs the scale while the sequence is halted, so that the replay has to set it up again
    // through OnStart.
    transform.SetLocalScale({1, 1, 1});
    breathing.Play();  // and enabled again
    world.Step(0.25f);
    EXPECT_FLOAT_EQ(transform.LocalScale().x, 1.1f);
    // One start for the first play and one after the rewind; beginning another loop does not count
    // as a start.
    EXPECT_EQ(starts, 2);
    EXPECT_TRUE(breathing.IsActive());
}

TEST_F(SequenceTest, CallbacksRunInEveryRestartLoop) {
    int calls = 0, completions = 0;
    // The callback sits at the very end of the 0.25 s timeline, where one loop meets the next, the
    // place where it could be skipped or run twice. Three loops take three frames; the other two
    // must add nothing.
    tween::NewSequence()
        .AppendInterval(0.25f)
        .AppendCallback([&] { ++calls; })
        .SetLoops(3)
        .OnComplete([&] { ++completions; });
    for (int frame = 0; frame < 5; ++frame) world.Step(0.25f);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(completions, 1);
}

TEST_F(SequenceTest, YoyoLoopsRunTheTimelineBackwards) {
    float a = 0, b = 0;
    int completions = 0;
    tween::NewSequence()
        .Append(Linear(a, 1, 0.5f))
        .Append(Linear(b, 1, 0.5f))
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete([&] { ++completions; });
    std::vector<std::array<float, 2>> seen;
    for (int frame = 0; frame < 9; ++frame) {
        world.Step(0.25f);
        seen.push_back({a, b});
    }
    // Four frames forward, four back and one after completion. On the way back b is undone before
    // a, the reverse of the order in which they ran.
    const std::vector<std::array<float, 2>> expected = {
        {0.5f, 0}, {1, 0}, {1, 0.5f}, {1, 1}, {1, 0.5f}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 0},
    };
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(completions, 1);
}

TEST_F(SequenceTest, KillStopsTheWholeSequenceAndItsTweensWithoutCompletion) {
    float a = 0;
    tween::Tween inner = Linear(a, 1, 1).OnComplete([&] { Note("inner"); });
    tween::Sequence sequence = tween::NewSequence().Append(inner).OnComplete([&] { Note("sequence"); });
    inner.Pause();  // the sequence drives it, not its own handle
    world.Step(0.25f);
    EXPECT_EQ(a, 0.25f);
    sequence.Kill();
    for (int frame = 0; frame < 4; ++frame) world.Step(0.25f);
    EXPECT_EQ(a, 0.25f);
    // Neither completion may be noted, and killing the sequence also ends the handle of the tween
    // inside it.
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_FALSE(inner.IsActive());
}

}  // namespace
