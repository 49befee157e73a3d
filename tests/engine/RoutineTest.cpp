/*
 * Checks when a component's coroutines, delayed calls and reactive timers run as World::Step
 * advances game time. Most journal entries carry the frame number, so comparing the journal checks
 * timing as well as order. Time moves only when a test steps the world, by 0.1 seconds a frame by
 * default, so nothing waits on a real clock.
 */
#include <gtest/gtest.h>

#include "engine/World.h"
#include "rx/Timer.h"

namespace {

using Journal = std::vector<std::string>;

class Runner : public engine::Cloneable<Runner> {
public:
    Journal* journal = nullptr;

    // The note is taken by value because the coroutine outlives the call; a reference could dangle
    // once it resumes.
    engine::Routine WaitThenNote(float seconds, std::string note) {
        co_await engine::WaitSeconds{seconds};
        journal->push_back(note + "@" + std::to_string(engine::Time::FrameCount()));
    }

    // Never finishes by itself, so it runs until it is stopped or its object goes.
    engine::Routine EveryFrame() {
        for (;;) {
            journal->push_back("frame@" + std::to_string(engine::Time::FrameCount()));
            co_await engine::NextFrame{};
        }
    }

    engine::Routine AfterFixedStep() {
        co_await engine::NextFixedStep{};
        journal->push_back("fixed@" + std::to_string(engine::Time::FrameCount()));
    }
};

struct Routines : ::testing::Test {
    // Declared before world so that it outlives the components that write to it.
    Journal journal;
    engine::World world;
    engine::SceneObject* object = nullptr;
    Runner* runner = nullptr;

    void SetUp() override {
        object = &world.CreateObject("runner");
        runner = &object->AddComponent<Runner>();
        runner->journal = &journal;
    }
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) world.Step(dt);
    }
};

TEST_F(Routines, RunToTheFirstWaitThenResumeEachFrame) {
    runner->StartRoutine(runner->EveryFrame());
    // StartRoutine itself runs the body up to its first wait, before any step.
    EXPECT_EQ(journal, (Journal{"frame@0"}));
    Frames(2);
    EXPECT_EQ(journal, (Journal{"frame@0", "frame@1", "frame@2"}));
}

TEST_F(Routines, WaitsCountGameTimeAndStandStillAtTimeScaleZero) {
    runner->StartRoutine(runner->WaitThenNote(0.3f, "a"));
    Frames(2);
    world.GetClock().SetTimeScale(0);
    Frames(5);
    EXPECT_TRUE(journal.empty());
    world.GetClock().SetTimeScale(1);
    Frames(1);
    // Two frames count 0.2 seconds, five paused ones nothing, and the eighth completes the 0.3.
    EXPECT_EQ(journal, (Journal{"a@8"}));
}

TEST_F(Routines, DelayedCallsRunInGameTime) {
    runner->CallLater(0.25f, [&] { journal.push_back("call@" + std::to_string(engine::Time::FrameCount())); });
    Frames(3);
    // 0.2 seconds have passed after two frames, so 0.25 is first reached in the third.
    EXPECT_EQ(journal, (Journal{"call@3"}));
}

TEST_F(Routines, StoppingByHandleAndAll) {
    auto handle = runner->StartRoutine(runner->EveryFrame());
    runner->StartRoutine(runner->WaitThenNote(0.1f, "b"));
    runner->StopRoutine(handle);
    EXPECT_FALSE(handle);
    Frames(1);
    EXPECT_EQ(journal, (Journal{"frame@0", "b@1"}));
    runner->StartRoutine(runner->EveryFrame());
    runner->StopAllRoutines();
    Frames(2);
    // The third entry was written as the routine started, before StopAllRoutines; the two later
    // frames add none.
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(Routines, RoutinesStopWithTheirObjectButDelayedCallsOnlyWithDestruction) {
    runner->StartRoutine(runner->EveryFrame());
    runner->CallLater(0.15f, [&] { journal.push_back("call"); });
    object->SetActive(false);
    Frames(2);
    // The call falls due in the second frame, although the object is inactive.
    EXPECT_EQ(journal, (Journal{"frame@0", "call"}));

    object->SetActive(true);
    runner->CallLater(0.1f, [&] { journal.push_back("late call"); });
    world.DestroyImmediate(*object);
    Frames(2);
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(Routines, NextFixedStepResumesAfterTheStepsPhysics) {
    runner->StartRoutine(runner->AfterFixedStep());
    world.Step(0.01f);  // no fixed step yet
    EXPECT_TRUE(journal.empty());
    // Together the two steps make 0.02 seconds, enough for a fixed step.
    world.Step(0.01f);
    EXPECT_EQ(journal, (Journal{"fixed@2"}));
}

TEST_F(Routines, TimersOfTheReactiveLibraryCountGameTime) {
    int fired = 0;
    auto subscription = rx::Timer(0.2f).Subscribe([&](const rx::Unit&) { ++fired; });
    world.GetClock().SetTimeScale(0);
    Frames(4);
    EXPECT_EQ(fired, 0);
    world.GetClock().SetTimeScale(1);
    Frames(2);
    EXPECT_EQ(fired, 1);
    // More frames show that the timer fires once and does not repeat.
    Frames(3);
    EXPECT_EQ(fired, 1);
}

}  // namespace
