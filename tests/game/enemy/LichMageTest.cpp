#include "game/enemy/LichMage.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "content/BulletTemplates.h"
#include "content/Layers.h"
#include "content/LichMageTemplate.h"
#include "engine/CircleCollider.h"
#include "game/attacks/bullets/AttackMaker.h"
#include "game/enemy/BossRig.h"

namespace {

using attacks::bullets::AttackMaker;
using attacks::bullets::fromToBullet::PlainFromToBullet;
using bosstest::BossRig;
using bosstest::Spawn;
using bosstest::Spawns;
using content::BulletTemplates;
using content::Layers;
using enemy::LichMage;

constexpr const char* Essence = content::LichMageTemplate::Essence;
constexpr const char* BigBullet = content::LichMageTemplate::BigBullet;
constexpr const char* RandomFire = content::LichMageTemplate::Fire;
constexpr const char* SweepFire = content::LichMageTemplate::SweepFire;
constexpr const char* RageFire = content::LichMageTemplate::RageFire;
constexpr const char* ArenaPart = content::LichMageTemplate::ArenaPart;
constexpr const char* LichShot = BulletTemplates::Plain;
constexpr const char* Wave = content::LichMageTemplate::Wave;

// The lich as the game authors it, with the game's bullets, a body the player's
// shots reach and a player that catches essences (it has no hit points to lose).
class LichMageTest : public ::testing::Test, public BossRig {
protected:
    LichMageTest() {
        GivePlayerABody(0.3f);
    }

    LichMage& Clone(int maxHealth = 90) {
        return CloneBoss<LichMage>(maxHealth, [this](LichMage& boss) {
            engine::SceneObject& root = boss.Object();
            root.layer = Layers::Enemy;
            root.AddComponent<engine::CircleCollider>().radius = 0.8f;
            boss.damageLayers = engine::LayerMask::FromLayers({Layers::PlayerBullet});
            content::LichMageTemplate::Equip(world, boss);
        });
    }

    // An ordinary shot of the player from its cell into the lich.
    void Shoot() {
        AttackMaker::FromToAttackOnce(Template<PlainFromToBullet>(BulletTemplates::Player),
                                      ::common::FieldPositionHelper::FindPlayerPos(0), AttackMaker::ArenaCenter, 1,
                                      nullptr, nullptr);
    }

    // The player's cell opposite where the essence was last sent, as a step away would leave it.
    int LastEssenceCell() const { return Of(Essence).back().angle; }

    // Empties the bar at once and runs until the essence has gone or the big bullet has
    // hit; the player stands on the essence's cell when `catchIt`, else a quarter turn away.
    void EmptyBarAndPlay(LichMage& lich, bool catchIt, int awayCell = 0) {
        std::size_t essences = Of(Essence).size();
        for (int i = 0; i < 25; ++i) lich.protectionBar->Push();
        StepUntil(engine::Time::FrameCount() + 2);
        if (Of(Essence).size() == essences) return;  // nothing dropped
        PlacePlayerAt(catchIt ? LastEssenceCell() : awayCell);
        for (int i = 0; i < 400 && lich.GetState() == LichMage::State::LostEssence; ++i) world.Step(0.02f);
        PlacePlayerAt(270);
    }
};

// The whole fight played perfectly: every essence caught. Nine big bullets of 11 with
// 90 hit points: the third opens the second phase (57 left), the sixth the last (24 left),
// the ninth kills.
TEST_F(LichMageTest, APerfectlyPlayedFightEndsInAWin) {
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        engine::Random::Seed(seed);
        LichMage& lich = Clone();
        StepUntil(engine::Time::FrameCount() + 2);
        EXPECT_EQ(lich.PlayerBulletDamage(), 11);
        std::vector<int> healthAfter;
        for (int hit = 0; hit < 9 && lich.health->HealthCount() > 0; ++hit) {
            EmptyBarAndPlay(lich, true);
            healthAfter.push_back(lich.health->HealthCount());
            StepUntil(engine::Time::FrameCount() + 5);
        }
        EXPECT_EQ(healthAfter, (std::vector<int>{79, 68, 57, 46, 35, 24, 13, 2, -9})) << "seed " << seed;
        EXPECT_EQ(phases, (std::vector<float>{1, 0.7f, 0.3f}));
        EXPECT_EQ(Of(BigBullet).size(), 9u);
        world.Destroy(lich.Object());
        StepUntil(engine::Time::FrameCount() + 2);
        phases.clear();
        spawns.clear();
    }
}

// With hit points whose sixth big bullet leaves more than 30 %, the second phase runs
// out of spheres: an empty bar then drops nothing and the lich can no longer be hurt.
// This is why the lich has 90.
TEST_F(LichMageTest, WithEightyHitPointsTheSecondPhaseRunsOutOfSpheres) {
    LichMage& lich = Clone(80);
    StepUntil(2);
    for (int hit = 0; hit < 8; ++hit) EmptyBarAndPlay(lich, true);
    EXPECT_EQ(lich.health->HealthCount(), 80 - 6 * 9);
    EXPECT_EQ(Of(Essence).size(), 6u);
    EXPECT_EQ(phases, (std::vector<float>{1, 0.7f}));
}

// The player's ordinary shots push the bar only while no essence is under way, and
// the big bullet never pushes it; they never hurt the lich.
TEST_F(LichMageTest, OnlyOrdinaryShotsInTheDefaultStatePushTheBar) {
    LichMage& lich = Clone();
    std::vector<float> protection;
    lich.protectionBar->ObserveProtection().Subscribe([&](float p) { protection.push_back(p); }).AddTo(bag);
    StepUntil(2);
    Shoot();
    StepUntil(40);  // the shot has landed
    ASSERT_GE(protection.size(), 2u);
    EXPECT_LT(protection.back(), 1);
    EXPECT_EQ(lich.health->HealthCount(), 90);

    for (int i = 0; i < 25; ++i) lich.protectionBar->Push();
    StepUntil(42);
    ASSERT_EQ(lich.GetState(), LichMage::State::LostEssence);
    protection.clear();
    Shoot();
    PlacePlayerAt(270);  // the essence of the first phase comes to the bottom cell
    StepUntil(80);       // the shot has landed; the essence is still out
    EXPECT_EQ(protection, std::vector<float>{});
    for (int i = 0; i < 200 && lich.GetState() == LichMage::State::LostEssence; ++i) world.Step(0.02f);
    ASSERT_EQ(Of(BigBullet).size(), 1u);
    StepUntil(engine::Time::FrameCount() + 2);
    // Full again, and the big bullet's own contact took nothing off it.
    EXPECT_EQ(protection, std::vector<float>{});
    EXPECT_EQ(lich.health->HealthCount(), 79);
}

// An essence left alone gives its sphere back, and the next empty bar drops one
// again from as many spheres. The first phase drops on the bottom cell, the next
// ones opposite the player.
TEST_F(LichMageTest, AnEssenceLeftAloneGivesItsSphereBack) {
    LichMage& lich = Clone();
    StepUntil(2);
    EmptyBarAndPlay(lich, false, 90);
    EXPECT_EQ(Of(Essence).back().angle, 270);
    EXPECT_EQ(Of(BigBullet).size(), 0u);
    EXPECT_EQ(lich.spheresHolder->sphereIndex, 2);
    EmptyBarAndPlay(lich, false, 90);
    EXPECT_EQ(Of(Essence).size(), 2u);
    EXPECT_EQ(lich.spheresHolder->sphereIndex, 2);

    for (int hit = 0; hit < 3; ++hit) EmptyBarAndPlay(lich, true);
    StepUntil(engine::Time::FrameCount() + 5);
    EXPECT_EQ(lich.spheresHolder->sphereIndex, 2);  // all back for the second phase
    PlacePlayerAt(0);
    for (int i = 0; i < 25; ++i) lich.protectionBar->Push();
    StepUntil(engine::Time::FrameCount() + 2);
    EXPECT_EQ(Of(Essence).back().angle, 180);
    EXPECT_EQ(lich.spheresHolder->sphereIndex, 1);
}

// The first phase: a fire every 0.3 s along the lower half from the left cell through
// the bottom, a lap's first fire two ticks after the last one of the lap before; and
// from 3 s on a random fire on an upper cell every 1.3 s, on the three cells above a
// player at 120 degrees or more, on any of five below that.
TEST_F(LichMageTest, FirstPhaseSweepsTheLowerHalfAndLightsTheUpperCells) {
    Clone();
    StepUntil(400);
    Spawns sweep = Of(SweepFire);
    ASSERT_GE(sweep.size(), 9u);
    std::vector<int> cells;
    for (int i = 0; i < 9; ++i) cells.push_back(sweep[i].angle);
    EXPECT_EQ(cells, (std::vector<int>{180, 210, 240, 270, 300, 330, 0, 180, 210}));
    EXPECT_EQ(sweep[1].frame - sweep[0].frame, 18);  // 0.3 s counted in ticks, and the placing tick
    EXPECT_EQ(sweep[7].frame - sweep[6].frame, 2);

    Spawns fires = Of(RandomFire);
    ASSERT_EQ(fires.size(), 4u);  // at 3, 4.3, 5.6 and 6.9 s of a run of 8 s
    EXPECT_NEAR(fires[0].frame, 150, 2);
    EXPECT_NEAR(fires[1].frame - fires[0].frame, 65, 1);
    std::set<int> high;
    for (int i = 0; i < 40; ++i) {
        StepUntil(engine::Time::FrameCount() + 66);
        high.insert(Of(RandomFire).back().angle);
    }
    EXPECT_EQ(high, (std::set<int>{60, 90, 120}));  // the player stands at 270

    PlacePlayerAt(30);
    std::set<int> low;
    for (int i = 0; i < 60; ++i) {
        StepUntil(engine::Time::FrameCount() + 66);
        low.insert(Of(RandomFire).back().angle);
    }
    EXPECT_EQ(low, (std::set<int>{30, 60, 90, 120, 150}));
}

// The second phase clears the first one's fires and stops its random ones; its table
// draws rings of fire (every second cell from the player's, the other six a second
// later, the first six again) and waves of seven shots over the player's cell.
TEST_F(LichMageTest, SecondPhaseClearsTheFiresAndPlaysRingsAndWaves) {
    LichMage& lich = Clone();
    StepUntil(200);
    for (int hit = 0; hit < 3; ++hit) EmptyBarAndPlay(lich, true);
    std::int64_t start = engine::Time::FrameCount() + 1;
    StepUntil(start + 2);
    EXPECT_TRUE(world.FindAllWithTag(SweepFire).empty());
    EXPECT_TRUE(world.FindAllWithTag(RandomFire).empty());
    StepUntil(start + 1500);
    EXPECT_EQ(Of(RandomFire, start).size(), 0u);
    EXPECT_EQ(Of(SweepFire, start).size(), 0u);

    Spawns rings = Of(RageFire, start);
    Spawns waves = Of(Wave, start);
    ASSERT_GE(rings.size(), 18u);
    ASSERT_GE(waves.size(), 7u);
    std::set<int> first, second;
    for (int i = 0; i < 6; ++i) first.insert(rings[i].angle);
    for (int i = 6; i < 12; ++i) second.insert(rings[i].angle);
    EXPECT_EQ(first, (std::set<int>{270, 210, 150, 90, 30, 330}));
    EXPECT_EQ(second, (std::set<int>{240, 180, 120, 60, 0, 300}));
    EXPECT_NEAR(rings[6].frame - rings[0].frame, 56, 6);
    std::set<int> wave;
    for (int i = 0; i < 7; ++i) wave.insert(waves[i].angle);
    // From the cell on one side of the player over its cell and five cells beyond.
    const std::set<int> clockwise{300, 270, 240, 210, 180, 150, 120};
    const std::set<int> counterClockwise{240, 270, 300, 330, 0, 30, 60};
    EXPECT_TRUE(wave == clockwise || wave == counterClockwise);
}

// The last phase clears rings and waves and, from a
// second on drops arena parts two to four cells from the player every 6 s, the
// clockwise side first and the sides in turn; shots near or around the player meanwhile.
TEST_F(LichMageTest, LastPhaseDropsArenaPartsOnEitherSideInTurn) {
    LichMage& lich = Clone();
    StepUntil(2);
    for (int hit = 0; hit < 6; ++hit) EmptyBarAndPlay(lich, true);
    ASSERT_EQ(phases.back(), 0.3f);
    std::int64_t start = engine::Time::FrameCount();
    StepUntil(start + 3);
    EXPECT_TRUE(world.FindAllWithTag(RageFire).empty());
    StepUntil(start + 50 + 3 * 300 + 10);
    Spawns parts = Of(ArenaPart, start);
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_NEAR(parts[0].frame - start, 52, 3);
    EXPECT_EQ(parts[1].frame - parts[0].frame, 300);
    for (int i = 0; i < 4; ++i) {
        int offset = ((270 - parts[i].angle) % 360 + 360) % 360 / 30;  // cells clockwise of the player
        if (i % 2 == 0) EXPECT_TRUE(offset >= 2 && offset <= 4) << parts[i].angle;
        else EXPECT_TRUE(offset >= 8 && offset <= 10) << parts[i].angle;
    }
    std::set<int> shots;
    for (const Spawn& m : Of(LichShot, start + 60)) shots.insert(m.angle);
    EXPECT_TRUE(shots.count(270) || shots.count(240));
}

}  // namespace
