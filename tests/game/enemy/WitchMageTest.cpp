#include "game/enemy/WitchMage.h"

#include <gtest/gtest.h>

#include <vector>

#include "content/CellBulletTemplates.h"
#include "content/WitchMageTemplate.h"
#include "game/attacks/bullets/core/Bullet.h"
#include "game/enemy/BossRig.h"

namespace {

using content::WitchMageTemplate;
using enemy::WitchMage;
using bosstest::Spawn;
using bosstest::Spawns;

constexpr int WitchBottom = bosstest::BossRig::BottomCell;

class WitchMageTest : public ::testing::Test, public bosstest::BossRig {
protected:
    WitchMageTest() : BossRig(1.0f / 60) { GivePlayerABody(0.5f); }

    WitchMage& Witch() {
        auto& witch =
            CloneBoss<WitchMage>(100, [this](WitchMage& mage) { WitchMageTemplate::Equip(world, mage); });
        StepUntil(engine::Time::FrameCount() + 2);
        return witch;
    }

    // Hit points lost one at a time, as the player's shots take them, until the fraction is reached.
    static void DamageTo(WitchMage& witch, int hitPoints) {
        while (witch.health->HealthCount() > hitPoints) witch.health->Damage(1, false);
    }

    bool Shielded(WitchMage& witch) { return witch.health->IsImmortal() && witch.shield->ActiveSelf(); }

    // The player steps onto the one bullet of that template; it touches in the next physics step.
    void Touch(const char* name) {
        auto found = Alive(name);
        ASSERT_EQ(found.size(), 1u) << name;
        player.GetTransform().SetPosition(found[0]->GetTransform().Position());
        StepUntil(engine::Time::FrameCount() + 3);
        PlacePlayerAt(WitchBottom);
    }
};

// Every 0.8 s a draw: a bottle at the player's cell, or a bottle that lands on the
// player's cell or the one counter-clockwise of it and splits towards both its neighbours.
TEST_F(WitchMageTest, FirstPhaseThrowsBottlesAndSplittingBottles) {
    Witch();
    StepUntil(60 * 20);
    Spawns frags = Of(WitchMageTemplate::FragBottle);
    Spawns pieces = Of(WitchMageTemplate::BottlePiece);
    ASSERT_GE(frags.size(), 3u);
    // The last bottle may still be in the air.
    ASSERT_GE(pieces.size(), 2 * (frags.size() - 1));
    for (std::size_t i = 0; i < pieces.size() / 2; ++i) {
        EXPECT_TRUE(frags[i].angle == WitchBottom || frags[i].angle == 300) << frags[i].angle;
        EXPECT_EQ(pieces[2 * i].angle, (frags[i].angle + 330) % 360);
        EXPECT_EQ(pieces[2 * i + 1].angle, (frags[i].angle + 30) % 360);
        EXPECT_GT(pieces[2 * i].frame, frags[i].frame + 50) << "the pieces leave where the bottle lands";
    }
    std::size_t bottles = Of(WitchMageTemplate::Bottle).size();
    EXPECT_EQ(draws.size(), bottles + frags.size());
    for (const Spawn& bottle : Of(WitchMageTemplate::Bottle)) EXPECT_EQ(bottle.angle, WitchBottom);
}

// At 60 % the shield rises at once; the cloud and the key land opposite the player.
// A caught key drops the shield, the lap's end clears both and leaves her open 2 s.
TEST_F(WitchMageTest, TheShieldFallsOnlyWhenTheKeyIsCaught) {
    auto& witch = Witch();
    DamageTo(witch, 59);
    StepUntil(engine::Time::FrameCount() + 1);
    EXPECT_TRUE(Shielded(witch));
    witch.health->Damage(5, false);
    EXPECT_EQ(witch.health->HealthCount(), 59) << "immune behind the shield";

    StepUntil(engine::Time::FrameCount() + 60 * 2);
    Spawns clouds = Of(WitchMageTemplate::StormCloud);
    Spawns keys = Of(WitchMageTemplate::Key);
    ASSERT_EQ(clouds.size(), 1u);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(clouds[0].angle, 90);
    EXPECT_EQ(keys[0].angle, 90);
    EXPECT_GE(keys[0].frame - clouds[0].frame, 18) << "the key's bottle leaves 0.3 s later";

    Touch(WitchMageTemplate::Key);
    EXPECT_FALSE(Shielded(witch));
    StepUntil(engine::Time::FrameCount() + 60 * 1);
    EXPECT_TRUE(Alive(WitchMageTemplate::StormCloud).empty()) << "the lap's end clears the cloud";
    witch.health->Damage(1, false);
    EXPECT_EQ(witch.health->HealthCount(), 58);
    StepUntil(engine::Time::FrameCount() + 60 * 2);
    EXPECT_TRUE(Shielded(witch)) << "the next lap raises it again";
}

// The cloud reaching the player also ends the barrage, but only the key is cleared and the shield stays.
TEST_F(WitchMageTest, TheCloudOnThePlayerEndsTheLapWithTheShieldUp) {
    auto& witch = Witch();
    DamageTo(witch, 59);
    StepUntil(engine::Time::FrameCount() + 60 * 2);
    // The key, landed on the same cell, is taken away first; swept away, it ends nothing.
    for (auto* key : Alive(WitchMageTemplate::Key))
        key->GetComponent<attacks::bullets::core::Bullet>()->ForceDestroy();
    StepUntil(engine::Time::FrameCount() + 60);
    EXPECT_EQ(Of(WitchMageTemplate::Key).size(), 1u) << "the barrage goes on";
    Touch(WitchMageTemplate::StormCloud);
    StepUntil(engine::Time::FrameCount() + 30);
    EXPECT_TRUE(Shielded(witch));
    StepUntil(engine::Time::FrameCount() + 60 * 3);
    EXPECT_EQ(Of(WitchMageTemplate::Key).size(), 2u) << "a new lap";
}

// At 50 % (reached only with the shield down) bombs land on the player's side cell
// and four cells either way of it, then splitting bottles two cells from each; a
// bomb's end sets its cell and both neighbours alight.
TEST_F(WitchMageTest, LastPhaseBombsLeaveFlamesOnThreeCells) {
    auto& witch = Witch();
    DamageTo(witch, 59);
    StepUntil(engine::Time::FrameCount() + 60 * 2);
    Touch(WitchMageTemplate::Key);
    DamageTo(witch, 49);
    StepUntil(engine::Time::FrameCount() + 60 * 6);
    EXPECT_FALSE(Shielded(witch));

    Spawns bombs = Of(WitchMageTemplate::BombBottle);
    ASSERT_GE(bombs.size(), 3u);
    int o = bombs[0].angle == 240 ? 1 : -1;
    EXPECT_EQ(bombs[0].angle, (WitchBottom - 30 * o + 360) % 360);
    EXPECT_EQ(bombs[1].angle, (WitchBottom - 30 * (o + 4) + 720) % 360);
    EXPECT_EQ(bombs[2].angle, (WitchBottom - 30 * (o - 4) + 720) % 360);
    Spawns cellBombs = Of(WitchMageTemplate::Bomb);
    ASSERT_GE(cellBombs.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(cellBombs[i].angle, bombs[i].angle);
    Spawns flames = Of(content::CellBulletTemplates::Flame);
    ASSERT_GE(flames.size(), 3u);
    EXPECT_EQ(flames[0].angle, (bombs[0].angle + 30) % 360);
    EXPECT_EQ(flames[1].angle, bombs[0].angle);
    EXPECT_EQ(flames[2].angle, (bombs[0].angle + 330) % 360);
    // A second after the bombs: split bottles two cells either way of the first and six from it.
    Spawns frags = Of(WitchMageTemplate::FragBottle);
    Spawns volleySplits;
    for (const Spawn& f : frags)
        if (f.frame > bombs[0].frame) volleySplits.push_back(f);
    ASSERT_GE(volleySplits.size(), 3u);
    EXPECT_EQ(volleySplits[0].angle, (bombs[0].angle + 300) % 360);
    EXPECT_EQ(volleySplits[1].angle, (bombs[0].angle + 60) % 360);
    EXPECT_EQ(volleySplits[2].angle, (bombs[0].angle + 180) % 360);
}

}  // namespace
