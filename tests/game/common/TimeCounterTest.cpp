#include "game/common/TimeCounter.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/Ticker.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace {

using common::TimeCounter;
using game_test::FrameDeltaFor;
using game_test::Ticker;
using game_test::TickKind;

// The polls, counted from 1, on which a counter polled on every tick of the given kind fires.
std::vector<int> FiringPolls(TickKind kind, float seconds, int polls) {
    engine::World world;
    TimeCounter counter(seconds);
    std::vector<int> firing;
    int poll = 0;
    auto& ticker = world.CreateObject("screen").AddComponent<Ticker>();
    ticker.kind = kind;
    ticker.onTick = [&] {
        ++poll;
        if (counter.IsTime()) firing.push_back(poll);
    };
    for (int frame = 0; frame < polls; ++frame) world.Step(FrameDeltaFor(kind));
    return firing;
}

TEST(TimeCounter, PolledOnAndOnFiresOncePerSpanStartingOverAtOnce) {
    // 0.1 s is six additions of 0.02 (five fall just short in float), so every seventh poll fires.
    EXPECT_EQ(FiringPolls(TickKind::PhysicsStep, 0.1f, 21), (std::vector<int>{7, 14, 21}));
    EXPECT_EQ(FiringPolls(TickKind::Frame, 1, 124), (std::vector<int>{62, 124}));
}

TEST(TimeCounter, OfZeroSecondsFiresOnEveryPoll) {
    EXPECT_EQ(FiringPolls(TickKind::Frame, 0, 3), (std::vector<int>{1, 2, 3}));
}

}  // namespace
