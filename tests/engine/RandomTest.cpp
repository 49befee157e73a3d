/*
 * Pins down what the random generator promises: equal seeds repeat, float draws may hit both ends,
 * int draws leave out the upper one. Fixed seeds make the statistical checks come out the same on
 * each run. The last test compares the static Random functions with a RandomGenerator of the same
 * seed; their state is shared, so it reseeds before relying on a sequence.
 */
#include "engine/Random.h"
#include "engine/RandomGenerator.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace {

// Takes the generator by value, so drawing does not advance the caller's copy. Each round adds
// three values, one per kind of draw.
std::vector<float> Draws(engine::RandomGenerator generator, int count) {
    std::vector<float> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(generator.Value());
        values.push_back(static_cast<float>(generator.Range(-1000, 1000)));
        values.push_back(generator.Range(-2.0f, 2.0f));
    }
    return values;
}

TEST(RandomGeneratorTest, SameSeedGivesTheSameSequence) {
    EXPECT_EQ(Draws(engine::RandomGenerator(42), 100), Draws(engine::RandomGenerator(42), 100));
    EXPECT_NE(Draws(engine::RandomGenerator(42), 100), Draws(engine::RandomGenerator(43), 100));
    // Seed 0 is a valid seed, not a stuck generator.
    std::set<float> fromZero;
    engine::RandomGenerator zero(0);
    for (int i = 0; i < 10; ++i) fromZero.insert(zero.Value());
    // The set drops duplicates, so ten entries mean ten different draws.
    EXPECT_EQ(fromZero.size(), 10u);
}

TEST(RandomGeneratorTest, UnitIntervalIncludesBothEnds) {
    EXPECT_EQ(engine::RandomGenerator::ToUnitInterval(0), 0.0f);
    // The low 8 bits make no difference at either end: 0xFF maps like 0, and 0xFFFFFF00 like
    // 0xFFFFFFFF. One step inwards, 0x100 is already above 0 and 0xFFFFFEFF below 1.
    EXPECT_EQ(engine::RandomGenerator::ToUnitInterval(0xFFu), 0.0f);
    EXPECT_EQ(engine::RandomGenerator::ToUnitInterval(0xFFFFFFFFu), 1.0f);
    EXPECT_EQ(engine::RandomGenerator::ToUnitInterval(0xFFFFFF00u), 1.0f);
    EXPECT_LT(engine::RandomGenerator::ToUnitInterval(0xFFFFFEFFu), 1.0f);
    EXPECT_GT(engine::RandomGenerator::ToUnitInterval(0x100u), 0.0f);
    EXPECT_NEAR(engine::RandomGenerator::ToUnitInterval(0x80000000u), 0.5f, 1e-6f);

    engine::RandomGenerator generator(7);
    // Each starts at the far end, so the draws can only pull them apart.
    float low = 1, high = 0;
    for (int i = 0; i < 100000; ++i) {
        float value = generator.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        low = std::min(low, value);
        high = std::max(high, value);
    }
    EXPECT_LT(low, 0.001f);
    EXPECT_GT(high, 0.999f);
}

TEST(RandomGeneratorTest, IntRangeStaysWithinBoundsAndReachesEveryValue) {
    engine::RandomGenerator generator(99);
    std::set<int> seen;
    for (int i = 0; i < 10000; ++i) {
        int value = generator.Range(-3, 4);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 4);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 7u);

    // An empty or reversed int range returns its first argument.
    EXPECT_EQ(generator.Range(5, 5), 5);
    EXPECT_EQ(generator.Range(5, 2), 5);
    EXPECT_EQ(generator.Range(INT_MAX - 1, INT_MAX), INT_MAX - 1);
    for (int i = 0; i < 1000; ++i) {
        // The span here is 4294967295, too wide for an int.
        int value = generator.Range(INT_MIN, INT_MAX);
        ASSERT_LT(value, INT_MAX);
    }
}

TEST(RandomGeneratorTest, FloatRangeIncludesItsEnds) {
    engine::RandomGenerator generator(5);
    // The third pair is reversed, which float ranges accept: results lie between the two ends
    // whichever comes first.
    for (auto [min, max] : {std::pair{-2.5f, 7.25f}, std::pair{0.1f, 0.7f}, std::pair{3.0f, -1.0f}}) {
        float low = std::min(min, max), high = std::max(min, max);
        for (int i = 0; i < 20000; ++i) {
            float value = generator.Range(min, max);
            ASSERT_GE(value, low);
            ASSERT_LE(value, high);
        }
    }
    EXPECT_EQ(generator.Range(4.0f, 4.0f), 4.0f);
}

TEST(RandomTest, SeedMakesTheSharedGeneratorRepeat) {
    engine::Random::Seed(2024);
    engine::RandomGenerator reference(2024);
    for (int i = 0; i < 20; ++i) ASSERT_EQ(engine::Random::Value(), reference.Value());
    // Both sides have made the same 20 draws, so they are still in step here.
    EXPECT_EQ(engine::Random::Range(0, 100), reference.Range(0, 100));
    EXPECT_EQ(engine::Random::Range(-1.0f, 1.0f), reference.Range(-1.0f, 1.0f));

    engine::Random::Seed(11);
    auto firstSeed = engine::Random::NextSeed();
    auto secondSeed = engine::Random::NextSeed();
    engine::Random::Seed(11);
    EXPECT_EQ(engine::Random::NextSeed(), firstSeed);
    EXPECT_EQ(engine::Random::NextSeed(), secondSeed);
    EXPECT_NE(firstSeed, secondSeed);
}

}  // namespace
