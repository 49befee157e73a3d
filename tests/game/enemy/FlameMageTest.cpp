#include "game/enemy/FlameMage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "content/BulletTemplates.h"
#include "content/CellBulletTemplates.h"
#include "content/FlameMageTemplate.h"
#include "engine/Log.h"
#include "game/enemy/BossRig.h"

namespace {

using bosstest::BossRig;
using bosstest::Spawns;
using content::BulletTemplates;
using content::CellBulletTemplates;
using enemy::FlameMage;

constexpr const char* Shot = BulletTemplates::Plain;
constexpr const char* Flame = CellBulletTemplates::Flame;
constexpr const char* LongFlame = content::FlameMageTemplate::LongFlame;

class FlameMageTest : public ::testing::Test, public BossRig {
protected:
    FlameMage& Clone(int maxHealth = 100) {
        return CloneBoss<FlameMage>(maxHealth,
                                    [this](FlameMage& boss) { content::FlameMageTemplate::Equip(world, boss); });
    }

    std::vector<int> warningFrames;
    engine::ScopedLogSink sink{[this](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Warning && message == "Timer finished and isn't repeatable but still using")
            warningFrames.push_back(static_cast<int>(engine::Time::FrameCount()));
    }};
};

// The first phase: a shot a second (52 frames of waiting, then the shot's frame).
TEST_F(FlameMageTest, FirstPhaseShootsAtThePlayerEverySecond) {
    Clone();
    StepUntil(60);
    PlacePlayerAt(300);
    StepUntil(160);
    EXPECT_EQ(spawns, (Spawns{{53, Shot, 270}, {106, Shot, 300}, {159, Shot, 300}}));
    EXPECT_EQ(phases, std::vector<float>{1});
}

// The second phase from frame 11 on (88 %): after its first second, three shots a
// second apart, a column of five flames 5 frames apart (4 of waiting, 1 of placing)
// from four cells counter-clockwise of the player onto its cell, which takes a
// frame more to end, a second, three more shots and the mirrored column. The second
// lap waits its first second again, and nothing is warned about in the log.
TEST_F(FlameMageTest, SecondPhaseAlternatesShotsWithColumnsFromEitherSide) {
    auto& mage = Clone();
    StepUntil(10);
    mage.health->Damage(12, false);
    StepUntil(800);

    Spawns lap = Of(Shot);
    lap.resize(7);
    Spawns flames = Of(Flame);
    ASSERT_GE(flames.size(), 10u);
    flames.resize(10);
    // The shots, then the clockwise column onto 270 from 30, then the counter-clockwise one from 150.
    EXPECT_EQ(lap, (Spawns{{63, Shot, 270}, {116, Shot, 270}, {169, Shot, 270}, {300, Shot, 270},
                                      {353, Shot, 270}, {406, Shot, 270}, {589, Shot, 270}}));
    EXPECT_EQ(flames, (Spawns{{226, Flame, 30}, {231, Flame, 0}, {236, Flame, 330}, {241, Flame, 300},
                                         {246, Flame, 270}, {463, Flame, 150}, {468, Flame, 180}, {473, Flame, 210},
                                         {478, Flame, 240}, {483, Flame, 270}}));
    EXPECT_EQ(phases, (std::vector<float>{1, 0.88f}));
    EXPECT_EQ(warningFrames, std::vector<int>{});
}

struct CircleCase {
    bool isClockwise;
    std::vector<int> cells;
};

class FlameMageCircle : public FlameMageTest, public ::testing::WithParamInterface<CircleCase> {};

// Entering the last phase (35 %) at frame 241, in the middle of a column: the flames
// and shots of the earlier phases are ended at once; then a long flame every half
// second (26 frames of waiting and one of placing) on all twelve outer cells, from
// three cells behind the player in the drawn direction, round and round from the
// same cell; a lap's first flame comes two frames after the last one of the lap before.
TEST_P(FlameMageCircle, LastPhaseClearsTheFieldAndCirclesTheRingWithLongFlames) {
    auto& mage = Clone();
    StepUntil(10);
    mage.health->Damage(12, false);
    StepUntil(240);
    ASSERT_EQ(Of(Flame).size(), 3u);
    SeedFirstValue(GetParam().isClockwise);
    mage.health->Damage(53, false);
    StepUntil(242);
    EXPECT_TRUE(world.FindAllWithTag(Flame).empty());
    EXPECT_TRUE(world.FindAllWithTag(Shot).empty());

    PlacePlayerAt(90);  // the circle does not follow the player
    StepUntil(580);
    Spawns circle = Of(LongFlame);
    ASSERT_EQ(circle.size(), 13u);
    std::vector<int> cells;
    std::vector<std::int64_t> gaps;
    for (std::size_t i = 0; i < circle.size(); ++i) {
        cells.push_back(circle[i].angle);
        if (i > 0) gaps.push_back(circle[i].frame - circle[i - 1].frame);
    }
    EXPECT_EQ(circle.front().frame, 242 + 26);
    EXPECT_EQ(cells, GetParam().cells);
    EXPECT_EQ(gaps, (std::vector<std::int64_t>{27, 27, 27, 27, 27, 27, 27, 27, 27, 27, 27, 2}));
    EXPECT_EQ(Of(Flame).size(), 3u);
    EXPECT_EQ(phases, (std::vector<float>{1, 0.88f, 0.35f}));
}

INSTANTIATE_TEST_SUITE_P(
    BothWays, FlameMageCircle,
    ::testing::Values(CircleCase{true, {0, 330, 300, 270, 240, 210, 180, 150, 120, 90, 60, 30, 0}},
                      CircleCase{false, {180, 210, 240, 270, 300, 330, 0, 30, 60, 90, 120, 150, 180}}));

}  // namespace
