#include "game/enemy/RockMage.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "content/BulletTemplates.h"
#include "content/RockMageTemplate.h"
#include "engine/Random.h"
#include "game/common/FieldPositionHelper.h"
#include "game/enemy/BossRig.h"

namespace {

using bosstest::BossRig;
using bosstest::Spawn;
using bosstest::Spawns;
using common::FieldLayer;
using common::FieldPositionHelper;
using content::BulletTemplates;
using enemy::RockMage;

constexpr const char* RockShot = BulletTemplates::Plain;
constexpr const char* Boulder = content::RockMageTemplate::Boulder;
constexpr const char* Pillar = content::RockMageTemplate::Wall;

std::vector<int> Angles(const Spawns& made) {
    std::vector<int> angles;
    for (const Spawn& m : made) angles.push_back(m.angle);
    return angles;
}

std::vector<int> TakenAngles(FieldLayer layer) {
    std::vector<int> angles;
    for (const auto& [angle, holder] : layer == FieldLayer::Far ? FieldPositionHelper::TakenPositions
                                                                : FieldPositionHelper::TakenNearPositions)
        angles.push_back(angle);
    return angles;
}

// Seeds the shared random numbers so that the first draw of `draw` meets `wanted`.
void SeedSoThat(const std::function<bool()>& wanted) {
    for (std::uint64_t seed = 1;; ++seed) {
        engine::Random::Seed(seed);
        if (wanted()) {
            engine::Random::Seed(seed);
            return;
        }
    }
}

class RockMageTest : public ::testing::Test, public BossRig {
protected:
    RockMage& Clone() {
        return CloneBoss<RockMage>(100, [this](RockMage& boss) { content::RockMageTemplate::Equip(world, boss); });
    }
};

// Each lap waits a second (52 frames), then sweeps nine shots 8 frames apart (a 0.1 s
// wait of 7, the shot's frame) over the player's cell from one cell behind it; the
// next lap sweeps the other way, from where the player stands then.
TEST_F(RockMageTest, FirstPhaseSweepsNineShotsOverThePlayerBackAndForth) {
    Clone();
    StepUntil(120);
    PlacePlayerAt(330);
    StepUntil(260);

    Spawns shots = Of(RockShot);
    ASSERT_EQ(shots.size(), 18u);
    EXPECT_EQ(shots[0].frame, 60);
    EXPECT_EQ(shots[8].frame, 60 + 8 * 8);
    EXPECT_EQ(shots[9].frame, 185);
    std::vector<int> first = Angles({shots.begin(), shots.begin() + 9});
    std::vector<int> second = Angles({shots.begin() + 9, shots.end()});
    const std::vector<int> clockwiseFrom270{300, 270, 240, 210, 180, 150, 120, 90, 60};
    const std::vector<int> counterFrom270{240, 270, 300, 330, 0, 30, 60, 90, 120};
    const std::vector<int> clockwiseFrom330{0, 330, 300, 270, 240, 210, 180, 150, 120};
    const std::vector<int> counterFrom330{300, 330, 0, 30, 60, 90, 120, 150, 180};
    if (first == clockwiseFrom270)
        EXPECT_EQ(second, counterFrom330);
    else
        EXPECT_TRUE(first == counterFrom270 && second == clockwiseFrom330) << "the two sweeps go opposite ways";
}

// From 70 % on: rocks on the cells three to either side of the player, one sweep
// of four shots across the pen from a side drawn at random, a second, the sweep
// from the other side, 1.2 s, and the rocks crumble. Each sweep leaves one cell of
// the pen untouched, and the player cannot step onto a rock's cell while it stands.
TEST_F(RockMageTest, SecondPhasePensThePlayerBetweenTwoRocksAndSweepsThePen) {
    auto& rock = Clone();
    StepUntil(10);
    rock.health->Damage(30, false);
    SeedSoThat([] { return engine::Random::Value() > 0.5f; });  // the left sweep first
    StepUntil(100);

    // The pen is made in the frame after its wait, rocks one per frame.
    EXPECT_EQ(Of(Boulder), (Spawns{{63, Boulder, 0}, {64, Boulder, 180}}));
    EXPECT_EQ(TakenAngles(FieldLayer::Far), (std::vector<int>{0, 180}));
    StepUntil(200);
    Spawns shots = Of(RockShot);
    ASSERT_EQ(shots.size(), 8u);
    EXPECT_EQ(Angles(shots), (std::vector<int>{330, 300, 270, 240, 210, 240, 270, 300}));
    // 0.15 s apart: 9 frames of waiting and 1 of shooting; a second between the sweeps.
    EXPECT_EQ(shots[1].frame - shots[0].frame, 10);
    EXPECT_EQ(shots[4].frame - shots[3].frame, 63);

    // 1.2 s after the last sweep has ended (62 frames), the rocks crumble.
    engine::Ref<engine::SceneObject> stone(*world.FindWithTag(Boulder));
    StepUntil(shots.back().frame + 1 + 62);
    EXPECT_EQ(TakenAngles(FieldLayer::Far), (std::vector<int>{0, 180})) << "the rocks stand until the end";
    StepUntil(shots.back().frame + 1 + 62 + 1);
    EXPECT_TRUE(TakenAngles(FieldLayer::Far).empty());
    EXPECT_TRUE(stone);
    StepUntil(shots.back().frame + 1 + 62 + 20);
    EXPECT_FALSE(stone);
}

// Below 15 %: the whole inner ring walled, a rock 3 frames apart from the inner cell
// three counter-clockwise of the player on round; a second later three gaps (with
// o = 0: in line with the player and four cells to either side), three volleys at
// the outer cells behind them 1.3 s apart, the gaps closed after 1.3 s more, and a
// second later new gaps around the player's new cell.
TEST_F(RockMageTest, LastPhaseWallsTheInnerRingAndOpensGapsForVolleys) {
    auto& rock = Clone();
    StepUntil(10);
    SeedSoThat([] { return engine::Random::Range(-1, 1) == 0 && engine::Random::Range(-1, 1) == 0; });
    rock.health->Damage(30, false);
    rock.health->Damage(55, false);  // one phase per blow
    StepUntil(200);

    Spawns wall = Of(Pillar);
    ASSERT_EQ(wall.size(), 12u);
    EXPECT_EQ(Angles(wall), (std::vector<int>{0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330}));
    EXPECT_EQ(wall[1].frame - wall[0].frame, 3);
    StepUntil(wall.back().frame + 1 + 52 + 2);
    EXPECT_EQ(TakenAngles(FieldLayer::Near), (std::vector<int>{0, 60, 90, 120, 180, 210, 240, 300, 330}));

    PlacePlayerAt(300);
    StepUntil(wall.back().frame + 1 + 52 + 3 * 69 + 4);
    Spawns volleys = Of(RockShot);
    ASSERT_EQ(volleys.size(), 9u);
    EXPECT_EQ(Angles(volleys), (std::vector<int>{270, 150, 30, 270, 150, 30, 270, 150, 30}));
    // A volley takes a frame to fire and one to end, a 1.3 s wait 67 more.
    EXPECT_EQ(volleys[3].frame - volleys[0].frame, 69);
    Spawns refill = Of(Pillar, volleys.back().frame);
    EXPECT_EQ(Angles(refill), (std::vector<int>{270, 150, 30}));
    EXPECT_EQ(refill.front().frame - volleys.back().frame, 69);
    // A second after the refill (3 frames and 1 to end it, 52, 1 to end the gap attack) the next gaps open.
    StepUntil(refill.front().frame + 56);
    EXPECT_EQ(TakenAngles(FieldLayer::Near), (std::vector<int>{0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330}));
    StepUntil(refill.front().frame + 57);
    EXPECT_EQ(TakenAngles(FieldLayer::Near), (std::vector<int>{0, 30, 90, 120, 150, 210, 240, 270, 330}));
    EXPECT_EQ(phases, (std::vector<float>{1, 0.7f, 0.15f}));
}

// The boss's end takes every rock of either ring with it, on the spot.
TEST_F(RockMageTest, DestroyingTheBossRemovesEveryRockAtOnce) {
    auto& rock = Clone();
    StepUntil(10);
    rock.health->Damage(30, false);
    rock.health->Damage(55, false);  // one phase per blow
    StepUntil(200);
    ASSERT_EQ(world.FindAllWithTag(Pillar).size(), 12u);

    world.DestroyImmediate(rock.Object());
    EXPECT_TRUE(world.FindAllWithTag(Pillar).empty());
    EXPECT_TRUE(FieldPositionHelper::TakenNearPositions.empty());
    EXPECT_TRUE(FieldPositionHelper::TakenPositions.empty());
    StepUntil(210);
}

}  // namespace
