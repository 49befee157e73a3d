#include "game/attacks/bullets/core/state/State.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/attacks/bullets/core/state/StatesHolder.h"
#include "game/attacks/bullets/core/state/Recorder.h"

namespace {

using attacks::bullets::core::state::State;
using attacks::bullets::core::state::StatesHolder;
using bullettest::Journal;
using bullettest::RecordingAnimator;
using bullettest::RecordingProcessor;

struct StateParts {
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    StatesHolder holder;
    RecordingProcessor* processor = nullptr;
    RecordingAnimator* animator = nullptr;
    std::unique_ptr<State> state;

    StateParts() {
        auto p = std::make_unique<RecordingProcessor>("physics", journal);
        auto a = std::make_unique<RecordingAnimator>("view", journal);
        processor = p.get();
        animator = a.get();
        state = std::make_unique<State>(holder, std::move(a), std::move(p));
    }
};

TEST(State, BothPartsKnowTheStateTheyBelongTo) {
    StateParts parts;
    EXPECT_EQ(parts.processor->GetState(), parts.state.get());
    EXPECT_EQ(parts.animator->GetState(), parts.state.get());
}

TEST(State, StartsAndFinishesProcessorBeforeAnimatorAndRunsTheStartActionOnce) {
    StateParts parts;
    int startActions = 0;
    parts.state->OnStart([&] {
        ++startActions;
        parts.journal->push_back("onStart");
    });

    parts.state->Start();
    EXPECT_EQ(*parts.journal, (Journal{"physics:start", "view:start", "onStart"}));
    parts.state->Update();
    parts.state->Update();
    EXPECT_EQ(parts.processor->updates, 2);

    parts.journal->clear();
    parts.state->Finish();
    parts.state->Start();
    EXPECT_EQ(*parts.journal, (Journal{"physics:finish", "view:finish", "physics:start", "view:start"}));
    EXPECT_EQ(startActions, 1);
}

TEST(State, StartActionDroppedWhenTheStateFinishesFirst) {
    StateParts parts;
    bool ran = false;
    parts.state->OnStart([&] { ran = true; });
    parts.state->Finish();
    parts.state->Start();
    EXPECT_FALSE(ran);
}

TEST(State, WithoutPartsStartsUpdatesAndFinishes) {
    StatesHolder holder;
    State empty(holder, nullptr, nullptr);
    bool started = false;
    empty.OnStart([&] { started = true; });
    empty.Start();
    empty.Update();
    empty.Finish();
    EXPECT_TRUE(started);
}

}  // namespace
