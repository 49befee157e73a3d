/*
 * Updates a lazy item by hand and counts how often its factory runs and how often the built item
 * fires. The factory is called by the first update, not by the constructor, and the built item
 * then gets the updates until it finishes. A reset leads to a new build only once the item has
 * finished.
 */
#include "game/attacks/sequence/impl/LazyAttackSequenceItem.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/attacks/sequence/AttackSequence.h"
#include "game/attacks/sequence/impl/Callback.h"

namespace {

using attacks::sequence::AttackSequence;
using attacks::sequence::ISequenceItem;
using attacks::sequence::impl::Callback;
using attacks::sequence::impl::LazyAttackSequenceItem;

// A lazy item whose factory builds a two-callback one-shot list and counts its calls.
struct CountingLazy {
    // The factory and the callback it makes both hold this, so the struct must stay where it was
    // built.
    CountingLazy()
        : lazy([this]() -> std::shared_ptr<ISequenceItem> {
              ++built;
              auto shot = Callback::From([this] { ++shots; });
              // One callback fills both places. A list updates the item it moves on to without
              // asking whether it is already finished, so the second place fires too and a full
              // run gives two shots.
              return std::make_shared<AttackSequence>(AttackSequence::Items{shot, shot}, false);
          }) {}

    int built = 0;
    int shots = 0;
    LazyAttackSequenceItem lazy;
};

TEST(LazyAttackSequenceItem, BuildsWhenReachedAndRunsTheBuiltItemToItsEnd) {
    CountingLazy c;
    EXPECT_EQ(c.built, 0);

    // The built list takes three ticks: two callbacks and one to notice its end.
    for (int tick = 1; tick <= 2; ++tick) {
        c.lazy.Update();
        EXPECT_FALSE(c.lazy.IsFinished()) << tick;
    }
    c.lazy.Update();
    EXPECT_TRUE(c.lazy.IsFinished());
    EXPECT_EQ(c.built, 1);
    EXPECT_EQ(c.shots, 2);
}

TEST(LazyAttackSequenceItem, BuildsAgainOnlyAfterAReset) {
    CountingLazy c;
    for (int tick = 1; tick <= 3; ++tick) c.lazy.Update();

    // The fourth update comes after the end: it neither builds nor fires.
    c.lazy.Update();
    EXPECT_TRUE(c.lazy.IsFinished());
    EXPECT_EQ(c.built, 1) << "a finished item is not rebuilt until it is reset";

    c.lazy.Reset();
    EXPECT_FALSE(c.lazy.IsFinished());
    for (int tick = 1; tick <= 3; ++tick) c.lazy.Update();
    EXPECT_EQ(c.built, 2);
    EXPECT_EQ(c.shots, 4);
}

TEST(LazyAttackSequenceItem, ResetWhileRunningKeepsTheBuiltItem) {
    CountingLazy c;
    // This update builds the list and fires once; the reset that follows does not discard the
    // list, so three updates in all still end it with one build.
    c.lazy.Update();
    c.lazy.Reset();
    c.lazy.Update();
    c.lazy.Update();
    EXPECT_EQ(c.built, 1);
    EXPECT_TRUE(c.lazy.IsFinished());
}

TEST(LazyAttackSequenceItem, FinishesInTheSameTickAsABuiltCallback) {
    int shots = 0;
    LazyAttackSequenceItem lazy([&shots] { return Callback::From([&shots] { ++shots; }); });
    lazy.Update();
    EXPECT_TRUE(lazy.IsFinished());
    EXPECT_EQ(shots, 1);
}

TEST(LazyAttackSequenceItem, FinishesAtOnceWhenTheFactoryBuildsNothing) {
    int built = 0;
    LazyAttackSequenceItem lazy([&built]() -> std::shared_ptr<ISequenceItem> {
        ++built;
        // With no item to hand updates to, the same update that called the factory also finishes
        // the lazy item.
        return nullptr;
    });
    lazy.Update();
    EXPECT_TRUE(lazy.IsFinished());
    EXPECT_EQ(built, 1);
}

}  // namespace
