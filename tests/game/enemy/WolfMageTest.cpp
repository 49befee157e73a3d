#include "game/enemy/WolfMage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "content/BulletTemplates.h"
#include "content/WolfMageTemplate.h"
#include "game/enemy/BossRig.h"

namespace {

using bosstest::BossRig;
using content::BulletTemplates;
using bosstest::Shots;
using enemy::WolfMage;

constexpr int WolfBottom = BossRig::BottomCell;

class WolfMageTest : public ::testing::Test, public BossRig {
protected:
    WolfMage& Clone(int maxHealth) {
        return CloneBoss<WolfMage>(maxHealth, [this](WolfMage& boss) { content::WolfMageTemplate::Equip(world, boss); });
    }
};

// A lap is the wait's 52 steps (float sums of 0.02 fall just short of 1 s at 50)
// and one step for the shot; each shot is aimed at the cell the player stands on then.
TEST_F(WolfMageTest, ShootsAtThePlayersCellEveryFiftyThreeSteps) {
    auto& wolf = Clone(10);
    StepUntil(60);
    PlacePlayerAt(240);
    StepUntil(160);

    EXPECT_EQ(ShotsOf(BulletTemplates::Plain), (Shots{{53, WolfBottom}, {106, 240}, {159, 240}}));
    EXPECT_EQ(phases, std::vector<float>{1});
    EXPECT_EQ(wolf.health->HealthCount(), 10);
}

struct WolfHitCase {
    int healthAfterHit;
    std::vector<float> phases;
    Shots shots;
};

void PrintTo(const WolfHitCase& c, std::ostream* os) { *os << "down to " << c.healthAfterHit << " of 10"; }

class WolfMageHit : public WolfMageTest, public ::testing::WithParamInterface<WolfHitCase> {};

// The hit comes between the steps of frames 20 and 21, in the middle of the first wait.
// From half health on the program is the 0.7 s one: 37 steps of waiting, then the shot,
// its first wait counted from zero, so the first program's shot due at 53 never comes.
TEST_P(WolfMageHit, TheHitOntoHalfHealthOrBelowSwitchesToTheFasterProgram) {
    auto& wolf = Clone(10);
    StepUntil(20);
    wolf.health->Damage(10 - GetParam().healthAfterHit, false);
    StepUntil(110);

    EXPECT_EQ(phases, GetParam().phases);
    EXPECT_EQ(ShotsOf(BulletTemplates::Plain), GetParam().shots);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, WolfMageHit,
                         ::testing::Values(WolfHitCase{6, {1}, {{53, WolfBottom}, {106, WolfBottom}}},
                                           WolfHitCase{5, {1, 0.5f}, {{58, WolfBottom}, {96, WolfBottom}}},
                                           WolfHitCase{4, {1, 0.5f}, {{58, WolfBottom}, {96, WolfBottom}}}));

TEST_F(WolfMageTest, ALockedWolfMakesNoBulletAndGoesOnWithTheWaitItHadCounted) {
    auto& wolf = Clone(10);
    StepUntil(20);
    wolf.SetIsLocked(true);
    StepUntil(120);
    EXPECT_TRUE(ShotsOf(BulletTemplates::Plain).empty());

    wolf.SetIsLocked(false);
    StepUntil(160);
    // 20 steps counted before the lock, the other 32 and the shot after it.
    EXPECT_EQ(ShotsOf(BulletTemplates::Plain), (Shots{{153, WolfBottom}}));
}

}  // namespace
