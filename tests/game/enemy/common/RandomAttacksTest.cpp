#include "game/enemy/common/RandomAttacks.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/Random.h"
#include "game/attacks/sequence/impl/WaitUntil.h"
#include "rx/SubscriptionBag.h"

namespace {

using attacks::sequence::ISequenceItem;
using attacks::sequence::impl::WaitUntil;
using enemy::common::RandomAttackItem;
using enemy::common::RandomAttacks;

struct Entry {
    float probability;
    int maxRepeatCount;
};

// A table whose programs are told apart by the entry that built them; every draw is written down.
struct Table {
    explicit Table(const std::vector<Entry>& entries) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            programs.push_back(std::make_shared<WaitUntil>([] { return false; }));
            table.AddAttack([this, i] { ++built; return programs[i]; }, entries[i].probability,
                            entries[i].maxRepeatCount);
        }
        RandomAttacks::ObserveAttackChosen().Subscribe([this](int index) { chosen.push_back(index); }).AddTo(bag);
    }

    int Draw() {
        auto attack = table.GetAttack();
        for (std::size_t i = 0; i < programs.size(); ++i)
            if (programs[i] == attack) return static_cast<int>(i);
        return -1;
    }

    std::vector<int> Draws(int count) {
        std::vector<int> picks;
        for (int i = 0; i < count; ++i) picks.push_back(Draw());
        return picks;
    }

    std::vector<std::shared_ptr<ISequenceItem>> programs;
    RandomAttacks table;
    int built = 0;
    std::vector<int> chosen;
    rx::SubscriptionBag bag;
};

// A seed fixes the whole run of draws, so a replayed battle makes the same choices.
TEST(RandomAttacks, ASeedFixesTheSequenceOfDrawsAndEachDrawIsAnnounced) {
    engine::Random::Seed(7);
    Table first({{0.25f, 2}, {0.75f, 2}});
    std::vector<int> picks = first.Draws(12);
    // The 0.75 entry twice sits out the third draw; the 0.25 entry twice sits out the fifth.
    EXPECT_EQ(picks, (std::vector<int>{1, 1, 0, 0, 1, 1, 0, 1, 1, 0, 1, 0}));
    EXPECT_EQ(first.chosen, picks);
    EXPECT_EQ(first.built, 12);

    engine::Random::Seed(7);
    Table again({{0.25f, 2}, {0.75f, 2}});
    EXPECT_EQ(again.Draws(12), picks);
}

// Limits count picks, not picks in a row: a pick that reaches its limit sits out
// the next draw, whoever is picked in between. Checked against a model over many seeded draws.
TEST(RandomAttacks, AnEntryThatReachedItsLimitSitsOutOneDrawAndCountsAgain) {
    for (const auto& entries : {std::vector<Entry>{{0.7f, 2}, {0.3f, 1}}, std::vector<Entry>{{0.3f, 3}, {0.3f, 3}, {0.4f, 3}},
                                std::vector<Entry>{{0.75f, 2}, {0.25f, 1}}}) {
        engine::Random::Seed(11);
        Table t(entries);
        std::vector<int> counters(entries.size(), 0);
        std::vector<int> seen(entries.size(), 0);
        for (int draw = 0; draw < 2000; ++draw) {
            std::vector<bool> allowed(entries.size());
            for (std::size_t i = 0; i < entries.size(); ++i) {
                allowed[i] = counters[i] < entries[i].maxRepeatCount;
                if (!allowed[i]) counters[i] = 0;
            }
            int pick = t.Draw();
            ASSERT_GE(pick, 0);
            ASSERT_TRUE(allowed[pick]) << "draw " << draw;
            ++counters[pick];
            ++seen[pick];
        }
        for (int count : seen) EXPECT_GT(count, 200);
    }
}

TEST(RandomAttacks, AfterTheRareEntryOfLimitOneTheOtherAlwaysComes) {
    engine::Random::Seed(3);
    Table t({{0.7f, 2}, {0.3f, 1}});
    int rareSeen = 0;
    for (int draw = 0; draw < 300; ++draw) {
        if (t.Draw() != 1) continue;
        ++rareSeen;
        EXPECT_EQ(t.Draw(), 0);
    }
    EXPECT_GT(rareSeen, 30);
}

// The walk goes by weight, highest first, equal weights in table order; a value
// on a border goes to the later entry, one past the end to the last.
TEST(RandomAttacks, TheWalkGoesHighestWeightFirstAndBordersBelongToTheLaterEntry) {
    Table t({{0.3f, 1}, {0.3f, 1}, {0.4f, 1}});
    std::vector<RandomAttackItem*> items = t.table.GetRepeatableItems();
    std::vector<RandomAttackItem*> sorted{items[2], items[0], items[1]};
    struct Case {
        float r;
        RandomAttackItem* expected;
    };
    for (const Case& c : {Case{0, items[2]}, Case{0.39f, items[2]}, Case{0.4f, items[0]}, Case{0.69f, items[0]},
                          Case{0.71f, items[1]}, Case{1.0f, items[1]}, Case{1.5f, items[1]}})
        EXPECT_EQ(RandomAttacks::GetItem(c.r, sorted), c.expected) << "r = " << c.r;
    EXPECT_EQ(RandomAttacks::GetItem(0.5f, {}), nullptr);
}

// With the heavy entry sitting out, the light one takes the whole range.
TEST(RandomAttacks, TheAllowedEntriesShareTheWholeRange) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        engine::Random::Seed(seed);
        Table t({{0.25f, 2}, {0.75f, 2}});
        std::vector<int> picks;
        while (picks.size() < 2 || picks[picks.size() - 1] != 1 || picks[picks.size() - 2] != 1) picks.push_back(t.Draw());
        EXPECT_EQ(t.Draw(), 0) << "seed " << seed;
    }
}

TEST(RandomAttacks, TheCheckSeesOnlyTheWeightsAlreadyRegistered) {
    Table t({{0.5f, 1}});
    EXPECT_NO_THROW(t.table.AddAttack(t.programs[0], 0.6f, 1));
    EXPECT_THROW(
        {
            try {
                t.table.AddAttack(t.programs[0], 0.1f, 1);
            } catch (const std::out_of_range& e) {
                EXPECT_STREQ(e.what(), "Items sum probability can't be > 1");
                throw;
            }
        },
        std::out_of_range);
    EXPECT_EQ(t.table.Items().size(), 2u);
}

// The same-object form hands out one program; a lone entry sitting out gives nothing and is not announced.
TEST(RandomAttacks, ALoneEntrySittingOutGivesNoAttack) {
    Table t({});
    auto program = std::make_shared<WaitUntil>([] { return true; });
    t.table.AddAttack(program, 1, 1);
    EXPECT_EQ(t.table.GetAttack(), program);
    EXPECT_EQ(t.table.GetAttack(), nullptr);
    EXPECT_EQ(t.table.GetAttack(), program);
    EXPECT_EQ(t.chosen, (std::vector<int>{0, 0}));
}

}  // namespace
