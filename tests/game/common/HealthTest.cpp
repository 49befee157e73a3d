/*
 * Checks which of Health's four streams (value, decrease, death, percent) fire for a call and with
 * what. The fixture clones a Health from a template and subscribes to the streams, with each
 * callback appending to a vector. A test then calls Damage or Heal and compares the vectors with
 * the expected deliveries in order. Subscribing itself delivers current values, so tests
 * interested in one later call empty the vectors with Forget first.
 */
#include "game/common/Health.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "rx/SubscriptionBag.h"

namespace {

using common::Health;

// A health cloned from a template, as bosses and the player get theirs, with
// everything each stream delivers written down.
class HealthStreams : public ::testing::Test {
protected:
    // The maximum is set on the template and reaches the clone through cloning, so the clone
    // starts full. Watching begins after that, so the first recorded value is maxHealth itself and
    // the first percent is 1.
    Health& Make(int maxHealth) {
        auto& t = world.Templates().Create("Fighter");
        t.AddComponent<Health>().maxHealth = maxHealth;
        Health& health = world.Clone(*t.GetComponent<Health>(), {}, 0);
        Watch(health);
        return health;
    }

    // Callbacks append to the fixture's shared vectors, so watching two Healths in one test would
    // mix their deliveries.
    void Watch(Health& health) {
        health.ObserveHealth().Subscribe([this](int v) { values.push_back(v); }).AddTo(bag);
        health.ObserveDamage().Subscribe([this](int v) { damages.push_back(v); }).AddTo(bag);
        health.ObserveDeath().Subscribe([this](int v) { deaths.push_back(v); }).AddTo(bag);
        health.ObserveHealthPercent().Subscribe([this](float v) { percents.push_back(v); }).AddTo(bag);
    }

    // Drops what subscribing and the set-up calls delivered; the subscriptions themselves stay, so
    // later deliveries are still recorded.
    void Forget() {
        values.clear();
        damages.clear();
        deaths.clear();
        percents.clear();
    }

    engine::World world;
    rx::SubscriptionBag bag;
    std::vector<int> values, damages, deaths;
    std::vector<float> percents;
};

TEST_F(HealthStreams, ReplayTheCurrentValueToANewSubscriber) {
    Make(4);
    EXPECT_EQ(values, std::vector<int>{4});
    EXPECT_EQ(percents, std::vector<float>{1.0f});
    EXPECT_TRUE(damages.empty());
    EXPECT_TRUE(deaths.empty());
}

// From 3, three hits of 1 leave 2, 1 and 0, and only the 0 counts as a death. A further hit is not
// stopped at zero: it leaves -1, which is delivered both as a decrease and as a second death
// value.
TEST_F(HealthStreams, DeliverEachDecreaseAndEveryValueAtOrBelowZero) {
    Health& health = Make(3);
    for (int hit = 0; hit < 3; ++hit) health.Damage(1, false);
    EXPECT_EQ(damages, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(deaths, std::vector<int>{0});

    health.Damage(1, false);
    EXPECT_EQ(damages, (std::vector<int>{2, 1, 0, -1}));
    EXPECT_EQ(deaths, (std::vector<int>{0, -1}));
    EXPECT_EQ(health.HealthCount(), -1);
    // The leading 1.0 is the replay on subscribing. The percent is health divided by the maximum
    // without a lower limit, so -1 of 3 gives -1/3.
    EXPECT_EQ(percents, (std::vector<float>{1.0f, 2.0f / 3, 1.0f / 3, 0.0f, -1.0f / 3}));
}

struct ZeroDamageCase {
    int damageBefore;
    std::vector<int> deathsDelivered;
};

void PrintTo(const ZeroDamageCase& c, std::ostream* os) { *os << "after " << c.damageBefore << " damage"; }

class ZeroDamage : public HealthStreams, public ::testing::WithParamInterface<ZeroDamageCase> {};

TEST_P(ZeroDamage, RedeliversTheUnchangedValueButNoDecrease) {
    Health& health = Make(3);
    health.Damage(GetParam().damageBefore, false);
    const int current = health.HealthCount();
    // The preparing damage has its own deliveries, so they are removed before the zero hit is
    // measured.
    Forget();

    health.Damage(0, false);

    EXPECT_EQ(values, std::vector<int>{current});
    EXPECT_EQ(percents, std::vector<float>{current / 3.0f});
    EXPECT_TRUE(damages.empty());
    EXPECT_EQ(deaths, GetParam().deathsDelivered);
}

// With a maximum of 3, damage of 0, 3 and 5 leaves 3, 0 and -2. The zero hit then pushes that
// value again: 3 is above zero and gives no death, while 0 and -2 are each delivered as one.
INSTANTIATE_TEST_SUITE_P(AliveOrDead, ZeroDamage,
                         ::testing::Values(ZeroDamageCase{0, {}}, ZeroDamageCase{3, {0}}, ZeroDamageCase{5, {-2}}));

struct GuardCase {
    bool isImmortal;
    bool blockDamage;
    bool isForced;
    int healthAfter;
};

void PrintTo(const GuardCase& c, std::ostream* os) {
    *os << "immortal " << c.isImmortal << ", blocked " << c.blockDamage << ", forced " << c.isForced;
}

class DamageGuards : public HealthStreams, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(DamageGuards, DropDamageSilently) {
    const GuardCase c = GetParam();
    Health& health = Make(3);
    health.SetIsImmortal(c.isImmortal);
    health.SetBlockDamage(c.blockDamage);
    Forget();

    health.Damage(1, c.isForced);

    EXPECT_EQ(health.HealthCount(), c.healthAfter);
    // Health still at 3 means the hit was dropped, and then not even the unchanged value may be
    // pushed. This differs from a hit of 0, which does push it.
    EXPECT_EQ(values.size(), c.healthAfter == 3 ? 0u : 1u) << "dropped damage delivers nothing";
}

// Force gets past immortality, so an immortal with a forced hit drops to 2. It does not get past
// the block: both blocked cases with force stay at 3.
INSTANTIATE_TEST_SUITE_P(ImmortalOrBlocked, DamageGuards,
                         ::testing::Values(GuardCase{false, false, false, 2}, GuardCase{true, false, false, 3},
                                           GuardCase{true, false, true, 2}, GuardCase{false, true, false, 3},
                                           GuardCase{false, true, true, 3}, GuardCase{true, true, true, 3}));

struct HealCase {
    int damageBefore;
    int heal;
    int healthAfter;
};

void PrintTo(const HealCase& c, std::ostream* os) { *os << "heal " << c.heal << " after " << c.damageBefore << " damage"; }

class Heal : public HealthStreams, public ::testing::WithParamInterface<HealCase> {};

TEST_P(Heal, RaisesOnlyBelowTheMaximumAndIsNotCapped) {
    const HealCase c = GetParam();
    Health& health = Make(5);
    // Damage of -1 raises health from 5 to 6, which is how the case above the maximum is set up.
    health.Damage(c.damageBefore, true);
    Forget();

    health.Heal(c.heal);

    EXPECT_EQ(health.HealthCount(), c.healthAfter);
    // Health equal to its value before the heal means the heal was refused, and a refused heal
    // delivers no value.
    EXPECT_EQ(values.size(), c.healthAfter == 5 - c.damageBefore ? 0u : 1u);
    EXPECT_TRUE(damages.empty());
}

// The limit is tested before adding and not after: 4 plus 2 becomes 6, past the maximum of 5. At 5
// or 6 the heal is refused and health stays as it was.
INSTANTIATE_TEST_SUITE_P(BelowAtOrAboveMax, Heal,
                         ::testing::Values(HealCase{1, 2, 6}, HealCase{3, 1, 3}, HealCase{0, 2, 5},
                                           HealCase{-1, 2, 6}));

// The late subscriber gets nothing on subscribing, but its comparison starts at 5. So the repeated
// 5 is silent and the next hit delivers 4.
TEST_F(HealthStreams, ALateDamageSubscriberStartsFromTheValueCurrentWhenItSubscribes) {
    Health& health = Make(7);
    health.Damage(2, false);
    std::vector<int> late;
    health.ObserveDamage().Subscribe([&late](int v) { late.push_back(v); }).AddTo(bag);
    ASSERT_EQ(health.HealthCount(), 5);

    health.Damage(0, false);
    EXPECT_TRUE(late.empty()) << "5 pushed again is no decrease";

    health.Damage(1, false);
    EXPECT_EQ(late, std::vector<int>{4});
    EXPECT_EQ(damages, (std::vector<int>{5, 4}));
}

TEST_F(HealthStreams, ALateDeathSubscriberGetsTheCurrentValueAtOnce) {
    Health& health = Make(1);
    health.Damage(1, false);
    std::vector<int> late;
    health.ObserveDeath().Subscribe([&late](int v) { late.push_back(v); }).AddTo(bag);
    EXPECT_EQ(late, std::vector<int>{0});
}

TEST_F(HealthStreams, ClonesOfOneTemplateHaveStreamsOfTheirOwn) {
    auto& t = world.Templates().Create("Boss");
    t.AddComponent<Health>().maxHealth = 3;
    Health& first = world.Clone(*t.GetComponent<Health>(), {}, 0);
    Health& second = world.Clone(*t.GetComponent<Health>(), {}, 0);
    Watch(second);
    // Removes the 3 replayed by Watch. Only the second clone is watched, so anything recorded
    // after this would mean that damage to the first had leaked into its streams.
    Forget();

    first.Damage(1, false);

    EXPECT_TRUE(values.empty());
    EXPECT_EQ(first.HealthCount(), 2);
    EXPECT_EQ(second.HealthCount(), 3);
}

}  // namespace
