#include "game/enemy/CatMage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "content/BulletTemplates.h"
#include "content/CatMageTemplate.h"
#include "game/enemy/BossRig.h"

namespace {

using bosstest::BossRig;
using content::BulletTemplates;
using bosstest::Shots;
using enemy::CatMage;

constexpr int Bottom = BossRig::BottomCell;

class CatMageTest : public ::testing::Test, public BossRig {
protected:
    CatMage& Clone(int maxHealth) {
        return CloneBoss<CatMage>(maxHealth, [this](CatMage& boss) { content::CatMageTemplate::Equip(world, boss); });
    }
};

// One lap: a shot after a 1 s wait (52 steps, then the shot's step), a second one
// the same way, then 1.5 s (77 steps) and the volley, whose three spikes leave in one
// step; the volley takes a second step to end, so the next lap's first shot is at
// 185 + 53. Every shot is aimed when it is made.
TEST_F(CatMageTest, FirstPhaseLapIsTwoShotsThenAVolleyOverThePlayersCellAndBothNeighbours) {
    Clone(10);
    StepUntil(60);
    PlacePlayerAt(300);
    StepUntil(240);

    EXPECT_EQ(ShotsOf(BulletTemplates::Plain), (Shots{{53, Bottom}, {106, 300}, {238, 300}}));
    // One step clockwise of the player first, then its cell, then one step counter-clockwise.
    EXPECT_EQ(ShotsOf(content::CatMageTemplate::Spike), (Shots{{184, Bottom}, {184, 300}, {184, 330}}));
    EXPECT_EQ(phases, std::vector<float>{1});
}

struct HitCase {
    int healthAfterHit;
    std::vector<float> phases;
    Shots plainShots;
    Shots spikes;
};

void PrintTo(const HitCase& c, std::ostream* os) { *os << "down to " << c.healthAfterHit << " of 10"; }

class CatMageHit : public CatMageTest, public ::testing::WithParamInterface<HitCase> {};

// The hit comes between the steps of frames 20 and 21. From 40 % on only volleys
// come: 37 steps of a 0.7 s wait, the volley, and its step to end, 39 steps a volley.
TEST_P(CatMageHit, FromFortyPercentOnOnlyVolleysComeEveryPointSevenSeconds) {
    auto& cat = Clone(10);
    StepUntil(20);
    cat.health->Damage(10 - GetParam().healthAfterHit, false);
    StepUntil(110);

    EXPECT_EQ(phases, GetParam().phases);
    EXPECT_EQ(ShotsOf(BulletTemplates::Plain), GetParam().plainShots);
    EXPECT_EQ(ShotsOf(content::CatMageTemplate::Spike), GetParam().spikes);
}

INSTANTIATE_TEST_SUITE_P(
    Thresholds, CatMageHit,
    ::testing::Values(HitCase{5, {1}, {{53, Bottom}, {106, Bottom}}, {}},
                      HitCase{4, {1, 0.4f}, {}, {{58, 240}, {58, Bottom}, {58, 300}, {97, 240}, {97, Bottom}, {97, 300}}}));

}  // namespace
