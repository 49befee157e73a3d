#include "game/enemy/FrogMage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/FrogMageTemplate.h"
#include "game/common/FieldPositionHelper.h"
#include "game/enemy/BossRig.h"

namespace {

using bosstest::BossRig;
using bosstest::Spawn;
using bosstest::Spawns;
using enemy::FrogMage;

constexpr const char* Flask = content::FrogMageTemplate::Flask;
constexpr const char* Slime = content::FrogMageTemplate::Slime;

class FrogMageTest : public ::testing::Test, public BossRig {
protected:
    FrogMage& Clone() {
        return CloneBoss<FrogMage>(100, [this](FrogMage& boss) { content::FrogMageTemplate::Equip(world, boss); });
    }
};

// From 80 % on, a flask and a slime ball take turns a second apart, each aimed at
// the player's cell of its moment; the flasks fly at speed scale 0.8.
TEST_F(FrogMageTest, SecondPhaseAlternatesFlasksAndSlimeAtThePlayersCell) {
    auto& frog = Clone();
    StepUntil(10);
    frog.health->Damage(20, false);
    StepUntil(100);
    PlacePlayerAt(300);
    StepUntil(200);

    EXPECT_EQ(spawns, (Spawns{{63, Flask, 270}, {116, Slime, 300}, {169, Flask, 300}}));
    EXPECT_EQ(phases, (std::vector<float>{1, 0.8f}));
}

struct SpiralCase {
    bool isClockwise;
    std::vector<int> angles;  // of the first three laps' pairs
};

class FrogMageSpiral : public FrogMageTest, public ::testing::WithParamInterface<SpiralCase> {};

// The last phase (30 %) with the player on the bottom cell: the spiral starts three
// cells clockwise of it, at 180, and each lap (a 0.1 s wait of 7 frames, float sums of 0.02
// falling just short at 5, and one frame per flask) turns 10 degrees the drawn way and fires a pair of flasks at opposite
// points of the ring; the angle is never brought back into 0-359, and a point past
// 360 is the point of the angle reduced.
TEST_P(FrogMageSpiral, LastPhaseFiresPairsAtOppositePointsTurningTenDegreesALap) {
    BossRig::SeedFirstValue(GetParam().isClockwise);
    auto& frog = Clone();
    StepUntil(10);
    frog.health->Damage(20, false);
    frog.health->Damage(50, false);  // one phase per blow
    StepUntil(40);

    Spawns pairs = Of(Flask);
    ASSERT_EQ(pairs.size(), 6u);
    std::vector<int> angles;
    std::vector<std::int64_t> frames;
    for (const Spawn& m : pairs) {
        angles.push_back(m.angle);
        frames.push_back(m.frame);
    }
    EXPECT_EQ(angles, GetParam().angles);
    EXPECT_EQ(frames, (std::vector<std::int64_t>{20, 21, 29, 30, 38, 39}));

    engine::Vec2 past = common::FieldPositionHelper::GetDirtyPlayerPositionByAngle(370);
    engine::Vec2 reduced = common::FieldPositionHelper::GetDirtyPlayerPositionByAngle(10);
    EXPECT_NEAR(past.x, reduced.x, 1e-4f);
    EXPECT_NEAR(past.y, reduced.y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(BothWays, FrogMageSpiral,
                         ::testing::Values(SpiralCase{true, {190, 10, 200, 20, 210, 30}},
                                           SpiralCase{false, {170, 350, 160, 340, 150, 330}}));

}  // namespace
