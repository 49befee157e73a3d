#include "game/attacks/bullets/core/state/StatesHolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/attacks/bullets/core/state/State.h"
#include "game/attacks/bullets/core/state/Recorder.h"

namespace {

using attacks::bullets::core::state::IState;
using attacks::bullets::core::state::State;
using attacks::bullets::core::state::StatesHolder;
using bullettest::Journal;
using bullettest::RecordingProcessor;

// A chain of states, each driven by a recording processor named after it.
struct Chain {
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    StatesHolder holder;
    std::vector<RecordingProcessor*> processors;
    std::vector<IState*> states;

    explicit Chain(const std::vector<std::string>& labels) {
        std::vector<std::unique_ptr<IState>> built;
        for (const auto& label : labels) {
            auto processor = std::make_unique<RecordingProcessor>(label, journal);
            processors.push_back(processor.get());
            built.push_back(std::make_unique<State>(holder, nullptr, std::move(processor)));
            states.push_back(built.back().get());
        }
        holder.Init(std::move(built));
    }
};

TEST(StatesHolder, HandsOverInOrderAndUpdatesOnlyTheCurrentState) {
    Chain chain({"a", "b"});
    EXPECT_EQ(chain.holder.CurrState(), nullptr);

    chain.holder.Start();
    EXPECT_EQ(chain.holder.CurrState(), chain.states[0]);
    chain.processors[0]->End();
    EXPECT_EQ(chain.holder.CurrState(), chain.states[1]);
    EXPECT_EQ(*chain.journal, (Journal{"a:start", "b:start", "a:finish"})) << "the next state starts first";

    chain.holder.Update();
    EXPECT_EQ(chain.processors[0]->updates, 0);
    EXPECT_EQ(chain.processors[1]->updates, 1);
}

// Most processors move their bullet by tweens and leave their frames as they are: after one
// frame their state is no longer called, and the next state is called again.
TEST(StatesHolder, AStateWithNothingToDoInFramesIsLeftAloneUntilTheNextStarts) {
    using attacks::bullets::core::state::processors::core::adapters::PhysicsProcessorAdapter;
    auto journal = std::make_shared<Journal>();
    StatesHolder holder;
    auto recording = std::make_unique<RecordingProcessor>("b", journal);
    RecordingProcessor* b = recording.get();
    std::vector<std::unique_ptr<IState>> built;
    built.push_back(std::make_unique<State>(holder, nullptr, std::make_unique<PhysicsProcessorAdapter>()));
    built.push_back(std::make_unique<State>(holder, nullptr, std::move(recording)));
    IState* idle = built[0].get();
    IState* busy = built[1].get();
    holder.Init(std::move(built));

    holder.Start();
    holder.Update();
    holder.Update();
    EXPECT_FALSE(idle->Update());
    holder.Next();
    holder.Update();
    holder.Update();
    EXPECT_EQ(b->updates, 2);
    EXPECT_TRUE(busy->Update());
}

TEST(StatesHolder, NextOnTheLastStateFinishesItAndKeepsItCurrent) {
    Chain chain({"a", "b"});
    chain.holder.Start();
    chain.holder.Next();  // b starts; a is left running, as no part of it asked
    chain.journal->clear();

    chain.holder.Next();
    EXPECT_EQ(*chain.journal, (Journal{"b:finish"}));
    EXPECT_EQ(chain.holder.CurrState(), chain.states[1]);
}

TEST(StatesHolder, LateNextOnAFinishedChainRestartsItsLastState) {
    Chain chain({"a", "b"});
    chain.holder.Start();
    chain.holder.Finish();  // while a is current
    chain.journal->clear();

    // The index moves on to b, but the finished stream still names a.
    chain.holder.Next();
    EXPECT_EQ(*chain.journal, (Journal{"a:start"}));
    EXPECT_EQ(chain.holder.CurrState(), chain.states[0]);
}

TEST(StatesHolder, EmptyChainStartsAndFinishesWithoutAState) {
    Chain chain({});
    chain.holder.Start();
    chain.holder.Update();
    chain.holder.Next();
    chain.holder.Finish();
    EXPECT_EQ(chain.holder.CurrState(), nullptr);
}

}  // namespace
