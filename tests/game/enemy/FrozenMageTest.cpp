#include "game/enemy/FrozenMage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "content/FrozenMageTemplate.h"
#include "game/attacks/bullets/core/Bullet.h"
#include "game/common/FieldPositionHelper.h"
#include "game/enemy/BossRig.h"

namespace {

using content::FrozenMageTemplate;
using enemy::FrozenMage;
using bosstest::Spawn;
using bosstest::Spawns;

constexpr int FrozenBottom = bosstest::BossRig::BottomCell;

// Steps between two cells of the outer ring, 0 to 6.
int CellDistance(int a, int b) {
    int d = std::abs(a - b) % 360;
    return std::min(d, 360 - d) / 30;
}

class FrozenMageTest : public ::testing::Test, public bosstest::BossRig {
protected:
    FrozenMageTest() : BossRig(1.0f / 60) { GivePlayerABody(0.5f); }

    FrozenMage& Mage(int maxHealth = 100) {
        return CloneBoss<FrozenMage>(maxHealth, [this](FrozenMage& mage) { FrozenMageTemplate::Equip(world, mage); });
    }

    // The shots of each frame that had any.
    std::map<std::int64_t, std::vector<int>> ShardsByFrame() const {
        std::map<std::int64_t, std::vector<int>> byFrame;
        for (const Spawn& s : Of(FrozenMageTemplate::IceShard)) byFrame[s.frame].push_back(s.angle);
        return byFrame;
    }
};

// Each lap waits a second and draws once: a single shot at the player, or a ring
// of eleven that leaves one cell free at most two steps from the player, with the
// decoy sent into that gap two frames later. The draws are the seed's.
TEST_F(FrozenMageTest, FirstPhaseDrawsSingleShotsAndRingsWithOneGapForTheDecoy) {
    for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        spawns.clear();
        draws.clear();
        engine::Random::Seed(seed);
        auto& mage = Mage();
        std::int64_t start = engine::Time::FrameCount();
        StepUntil(start + 60 * 12);

        auto byFrame = ShardsByFrame();
        Spawns decoys = Of(FrozenMageTemplate::Snowflake);
        std::vector<int> fromShots;
        std::size_t decoy = 0;
        for (const auto& [frame, angles] : byFrame) {
            if (angles.size() == 1) {
                EXPECT_EQ(angles[0], FrozenBottom);
                fromShots.push_back(0);
                continue;
            }
            ASSERT_EQ(angles.size(), 11u);
            std::set<int> cells(angles.begin(), angles.end());
            ASSERT_EQ(cells.size(), 11u);
            int gap = -1;
            for (int a = 0; a < 360; a += 30)
                if (!cells.contains(a)) gap = a;
            EXPECT_LE(CellDistance(gap, FrozenBottom), 2);
            ASSERT_LT(decoy, decoys.size());
            EXPECT_EQ(decoys[decoy++], (Spawn{frame + 2, FrozenMageTemplate::Snowflake, gap}));
            fromShots.push_back(1);
        }
        EXPECT_EQ(decoy, decoys.size());
        EXPECT_EQ(fromShots, draws);
        EXPECT_GE(draws.size(), 8u);
        world.DestroyImmediate(mage.Object());
    }
}

// With seed 1 the first four draws are ring, ring, single shot, ring. A lap after
// a single shot is 63 frames, after a ring 66: the decoy leaves two frames after
// the ring, and the ring's list reports its end in the frame after that.
TEST_F(FrozenMageTest, LapsAreTickExactForAFixedSeed) {
    Mage();
    StepUntil(300);
    Spawns shards = Of(FrozenMageTemplate::IceShard);
    ASSERT_FALSE(shards.empty());
    std::vector<std::int64_t> frames;
    for (const Spawn& s : shards)
        if (frames.empty() || frames.back() != s.frame) frames.push_back(s.frame);
    EXPECT_EQ(draws, (std::vector<int>{1, 1, 0, 1}));
    EXPECT_EQ(frames, (std::vector<std::int64_t>{63, 129, 195, 258}));
}

}  // namespace

namespace {

// Below 80 %: single shots and, never twice in a row, three pairs of spinning
// spikes from the player's cell out to one, two and three cells on both sides,
// then a falling spike on the player's cell.
TEST_F(FrozenMageTest, SecondPhaseSpreadsPairsOfSpikesFromThePlayersCell) {
    auto& mage = Mage();
    StepUntil(10);
    mage.health->Damage(21, false);
    std::size_t before = draws.size();
    StepUntil(60 * 30);
    std::vector<int> second(draws.begin() + static_cast<std::ptrdiff_t>(before), draws.end());
    ASSERT_GE(std::count(second.begin(), second.end(), 1), 2);
    for (std::size_t i = 1; i < second.size(); ++i) EXPECT_FALSE(second[i] == 1 && second[i - 1] == 1) << i;

    Spawns spikes = Of(FrozenMageTemplate::RotatingSpike);
    Spawns falling = Of(FrozenMageTemplate::Icicle);
    ASSERT_EQ(spikes.size() % 6, 0u);
    ASSERT_EQ(falling.size(), spikes.size() / 6);
    for (std::size_t lap = 0; lap < falling.size(); ++lap) {
        const Spawn* s = &spikes[lap * 6];
        std::vector<int> cells;
        for (int i = 0; i < 6; ++i) cells.push_back(s[i].angle);
        EXPECT_EQ(cells, (std::vector<int>{300, 240, 330, 210, 0, 180}));
        for (int i = 0; i < 6; i += 2) EXPECT_EQ(s[i + 1].frame, s[i].frame + 1);
        EXPECT_EQ(s[2].frame - s[1].frame, s[4].frame - s[3].frame);
        EXPECT_EQ(falling[lap].angle, FrozenBottom);
        EXPECT_GT(falling[lap].frame - s[5].frame, 30);
    }
}

class FrozenWallTest : public FrozenMageTest {
protected:
    FrozenMage& LastPhase() {
        auto& mage = Mage();
        StepUntil(10);
        // One phase per change of health: down to 79 %, then to 29 %.
        mage.health->Damage(21, false);
        mage.health->Damage(50, false);
        return mage;
    }

    std::vector<engine::SceneObject*> Blocks() { return Alive(FrozenMageTemplate::IceBlock); }

    // The player steps onto the key: it touches in the next physics step.
    void CatchTheKey() {
        auto keys = Alive(FrozenMageTemplate::IceKey);
        ASSERT_EQ(keys.size(), 1u);
        player.GetTransform().SetPosition(keys[0]->GetTransform().Position());
        StepUntil(engine::Time::FrameCount() + 3);
        PlacePlayerAt(FrozenBottom);
    }
};

// Entering the last phase: 1.5 s, then twelve ice blocks round the inner ring one
// every 0.01 s from three cells counter-clockwise of the player, then the key on
// the cell opposite the player. While the key is free, every lap drops a spike on
// the player's cell and one four or five cells away, 1.1 s apart.
TEST_F(FrozenWallTest, TheLastPhaseWallsTheMageInAndDropsTheKeyOppositeThePlayer) {
    LastPhase();
    StepUntil(60 * 6);
    Spawns blocks = Of(FrozenMageTemplate::IceBlock);
    ASSERT_EQ(blocks.size(), 12u);
    for (std::size_t i = 0; i < blocks.size(); ++i)
        EXPECT_EQ(blocks[i].angle, 30 * static_cast<int>(i)) << i;  // from 0, three cells counter-clockwise of 270
    EXPECT_GE(blocks[0].frame, 10 + 90);
    EXPECT_EQ(Blocks().size(), 12u);
    for (int a = 0; a < 360; a += 30)
        EXPECT_TRUE(common::FieldPositionHelper::IsPositionTaken(a, common::FieldLayer::Near)) << a;

    Spawns keys = Of(FrozenMageTemplate::IceKey);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].angle, 90);
    EXPECT_GT(keys[0].frame, blocks.back().frame);

    Spawns falling = Of(FrozenMageTemplate::Icicle);
    ASSERT_GE(falling.size(), 4u);
    for (std::size_t i = 0; i + 1 < falling.size(); i += 2) {
        int away = CellDistance(falling[i].angle, FrozenBottom);
        EXPECT_TRUE(away == 4 || away == 5) << falling[i].angle;
        EXPECT_EQ(falling[i + 1].angle, FrozenBottom);
    }
}

// Catching the key melts every block; the lap then running ends and the next
// builds a new wall with a new key. A key ended otherwise builds nothing.
TEST_F(FrozenWallTest, CatchingTheKeyMeltsTheWallAndTheNextLapBuildsANewOne) {
    auto& mage = LastPhase();
    StepUntil(60 * 4);
    ASSERT_FALSE(mage.IsKeyCaught());
    CatchTheKey();
    EXPECT_TRUE(mage.IsKeyCaught());
    StepUntil(engine::Time::FrameCount() + 40);
    EXPECT_TRUE(Blocks().empty());
    EXPECT_TRUE(Alive(FrozenMageTemplate::IceKey).empty());

    StepUntil(engine::Time::FrameCount() + 60 * 5);
    EXPECT_EQ(Of(FrozenMageTemplate::IceBlock).size(), 24u);
    EXPECT_EQ(Of(FrozenMageTemplate::IceKey).size(), 2u);
    EXPECT_EQ(Blocks().size(), 12u);

    // Swept away rather than caught, the key leaves the wall standing and the spikes falling.
    for (auto* key : Alive(FrozenMageTemplate::IceKey))
        key->GetComponent<attacks::bullets::core::Bullet>()->ForceDestroy();
    std::size_t spikes = Of(FrozenMageTemplate::Icicle).size();
    StepUntil(engine::Time::FrameCount() + 60 * 6);
    EXPECT_FALSE(mage.IsKeyCaught());
    EXPECT_EQ(Of(FrozenMageTemplate::IceBlock).size(), 24u);
    EXPECT_EQ(Blocks().size(), 12u);
    EXPECT_GE(Of(FrozenMageTemplate::Icicle).size(), spikes + 8);
}

}  // namespace
