/*
 * Drives a single State through its start, frames and finish, and checks what its parts and start
 * actions did. The holder passed to a State here is never given a chain, so nothing hands over to
 * a next state. Where order matters, parts and actions append to one journal, so a whole sequence
 * of calls is checked as one list comparison.
 */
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
        // The borrowed pointers are taken before the moves, since afterwards only the State owns
        // the parts; they stay valid only as long as `state` does.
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
    // The second start finds no action left: both parts start again, but the journal gets no
    // "onStart".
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

// Start actions may give, finish or destroy their own state while a start runs them.
TEST(State, StartActionsRunOnceEachWhateverTheyDoToTheirState) {
    StatesHolder holder;
    Journal journal;
    auto state = std::make_unique<State>(holder, nullptr, nullptr);
    state->OnStart([&] {
        journal.push_back("a");
        // An action added while a start is running waits for the next start, so the first start
        // yields a, b and only the second runs this one.
        state->OnStart([&] { journal.push_back("given during a start"); });
    });
    state->OnStart([&] { journal.push_back("b"); });
    state->Start();
    EXPECT_EQ(journal, (Journal{"a", "b"}));
    state->Start();
    EXPECT_EQ(journal, (Journal{"a", "b", "given during a start"}));

    // A start from inside an action runs the actions not reached yet, once.
    journal.clear();
    state->OnStart([&] {
        journal.push_back("restarts");
        // The inner start runs "c"; when control returns, the outer one must find nothing left, or
        // "c" would appear twice.
        state->Start();
    });
    state->OnStart([&] { journal.push_back("c"); });
    state->Start();
    EXPECT_EQ(journal, (Journal{"restarts", "c"}));

    // Finishing drops what is left of the start in progress.
    journal.clear();
    state->OnStart([&] {
        journal.push_back("finishes");
        state->Finish();
    });
    state->OnStart([&] { journal.push_back("dropped"); });
    state->Start();
    // A second start shows that the remaining action was discarded, not just put off.
    state->Start();
    EXPECT_EQ(journal, (Journal{"finishes"}));

    // An action may destroy its own state; the rest are not run.
    journal.clear();
    state->OnStart([&] {
        journal.push_back("destroys");
        // `state` is captured by reference, so this deletes the State whose Start() is still on
        // the stack; Start() must not use its members once the action returns.
        state.reset();
    });
    state->OnStart([&] { journal.push_back("gone"); });
    state->Start();
    EXPECT_EQ(state, nullptr);
    EXPECT_EQ(journal, (Journal{"destroys"}));
}

TEST(State, WithoutPartsStartsUpdatesAndFinishes) {
    StatesHolder holder;
    // Both parts may be null; the start action still has to run.
    State empty(holder, nullptr, nullptr);
    bool started = false;
    empty.OnStart([&] { started = true; });
    empty.Start();
    empty.Update();
    empty.Finish();
    EXPECT_TRUE(started);
}

}  // namespace
