#include "game/enemy/SpiderMage.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "content/CellBulletTemplates.h"
#include "content/Layers.h"
#include "content/SpiderMageTemplate.h"
#include "engine/CircleCollider.h"
#include "engine/SpriteRenderer.h"
#include "game/enemy/BossRig.h"

namespace {

using content::SpiderMageTemplate;
using enemy::SpiderMage;
using bosstest::Spawn;
using bosstest::Spawns;

constexpr int SpiderBottom = bosstest::BossRig::BottomCell;

class SpiderMageTest : public ::testing::Test, public bosstest::BossRig {
protected:
    SpiderMageTest() : BossRig(1.0f / 60) { GivePlayerABody(0.5f); }

    SpiderMage& Spider(int maxHealth = 30) {
        auto& spider = CloneBoss<SpiderMage>(maxHealth, [this](SpiderMage& mage) {
            auto& body = mage.Object().CreateChild("body").AddComponent<engine::SpriteRenderer>();
            body.color = {1, 1, 1, 0};
            mage.enemySprite = body;
            SpiderMageTemplate::Equip(world, mage);
        });
        StepUntil(engine::Time::FrameCount() + 2);
        return spider;
    }

    // A shot of the player's meets the bomb hanging half-way.
    void BurstTheBomb() {
        std::size_t thrown = Of(SpiderMageTemplate::Bomb).size();
        while (Of(SpiderMageTemplate::Bomb).size() == thrown) StepUntil(engine::Time::FrameCount() + 1);
        StepUntil(engine::Time::FrameCount() + 20);
        auto& shot = world.CreateObject("shot");
        shot.layer = content::Layers::PlayerBullet;
        shot.GetTransform().SetPosition(Alive(SpiderMageTemplate::Bomb).back()->GetTransform().Position());
        shot.AddComponent<engine::CircleCollider>().radius = 0.2f;
        StepUntil(engine::Time::FrameCount() + 3);
        world.Destroy(shot);
        StepUntil(engine::Time::FrameCount() + 1);
    }
};

// The share a burst bomb takes is reckoned in single precision from 1 − 0.8
// (0.19999999): 45 hit points give 3, where 0.2 would give 4.
TEST_F(SpiderMageTest, ABurstBombTakesAThirdOfTheFifthInSinglePrecision) {
    struct Case {
        int hitPoints;
        int damage;
    };
    for (const Case& c : {Case{30, 2}, Case{45, 3}, Case{200, 14}, Case{1, 1}}) {
        auto& spider = Spider(c.hitPoints);
        EXPECT_EQ(spider.BombBulletDamage(), c.damage) << c.hitPoints;
        EXPECT_GE(3 * c.damage, static_cast<int>(c.hitPoints * 0.19999999f)) << "three bombs always reach 80 %";
        world.DestroyImmediate(spider.Object());
    }
}

// Inside the cocoon shots do nothing; each burst bomb cracks it a stage and costs
// 2 of 30, so the third leaves 24 and the cocoon bursts at that hit.
TEST_F(SpiderMageTest, ThreeBurstBombsCrackTheCocoonAndBringTheSpiderOut) {
    auto& spider = Spider();
    spider.health->Damage(5, false);
    EXPECT_EQ(spider.health->HealthCount(), 30);
    std::vector<int> health;
    std::vector<int> stages;
    for (int i = 0; i < 3; ++i) {
        BurstTheBomb();
        health.push_back(spider.health->HealthCount());
        stages.push_back(spider.cocoon->CurrStateId());
    }
    EXPECT_EQ(health, (std::vector<int>{28, 26, 24}));
    EXPECT_EQ(stages, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(spider.health->IsImmortal());
    EXPECT_FALSE(spider.cocoon->statesRenderer->Enabled());
    StepUntil(engine::Time::FrameCount() + 70);
    EXPECT_FLOAT_EQ(spider.enemySprite->color.a, 1);
    EXPECT_FLOAT_EQ(spider.cocoon->leftCocoonPart->color.a, 0);
    EXPECT_FLOAT_EQ(spider.cocoon->leftCocoonPart->Object().GetTransform().LocalRotation(), 70);
    EXPECT_FLOAT_EQ(spider.cocoon->rightCocoonPart->Object().GetTransform().LocalRotation(), -70);
}

// Past the last stage the cocoon keeps it, and the damage is dealt all the same.
TEST_F(SpiderMageTest, MoreBurstBombsThanStagesKeepTheLastStage) {
    auto& spider = Spider(100);  // 7 a bomb: the third leaves 79
    spider.cocoon->states.resize(2);
    for (int i = 0; i < 3; ++i) BurstTheBomb();
    EXPECT_EQ(spider.cocoon->CurrStateId(), 2);
    EXPECT_EQ(spider.health->HealthCount(), 79);
}

// A bomb left alone flies on from half-way to its cell and sets it and both neighbours alight.
TEST_F(SpiderMageTest, ABombLeftAloneSetsThreeCellsOnFire) {
    auto& spider = Spider();
    StepUntil(60 * 6);
    Spawns bombs = Of(SpiderMageTemplate::Bomb);
    Spawns seconds = Of(SpiderMageTemplate::BlockedBomb);
    Spawns fires = Of(content::CellBulletTemplates::Flame);
    ASSERT_GE(seconds.size(), 2u);
    ASSERT_GE(fires.size(), 3 * seconds.size() - 3);
    for (std::size_t i = 0; i < seconds.size(); ++i) {
        EXPECT_EQ(seconds[i].angle, bombs[i].angle);
        int d = std::abs(bombs[i].angle - SpiderBottom);
        EXPECT_TRUE(d == 30 || d == 60) << bombs[i].angle;
    }
    for (std::size_t i = 0; i + 3 <= fires.size(); i += 3) {
        int cell = seconds[i / 3].angle;
        EXPECT_EQ(fires[i].angle, cell);
        EXPECT_EQ(fires[i + 1].angle, (cell + 330) % 360);
        EXPECT_EQ(fires[i + 2].angle, (cell + 30) % 360);
    }
    EXPECT_EQ(spider.cocoon->CurrStateId(), 0);
    EXPECT_EQ(spider.health->HealthCount(), 30);
}

// Out of the cocoon: the first ring leaves exactly the player's cell free; at 35 %
// every shield goes, and floating bullets close in pair by pair, a last on the player's cell.
TEST_F(SpiderMageTest, RingsThenShieldsThenFloatingBulletsClosingIn) {
    auto& spider = Spider(100);
    StepUntil(10);
    spider.health->Damage(21, true);
    StepUntil(engine::Time::FrameCount() + 60 * 2);
    Spawns venom = Of(SpiderMageTemplate::Venom);
    ASSERT_GE(venom.size(), 11u);
    std::set<int> ring;
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(venom[i].frame, venom[0].frame);
        ring.insert(venom[i].angle);
    }
    EXPECT_EQ(ring.size(), 11u);
    EXPECT_FALSE(ring.contains(SpiderBottom));

    StepUntil(engine::Time::FrameCount() + 60 * 6);
    ASSERT_FALSE(Of(SpiderMageTemplate::Shield).empty());
    spider.health->Damage(50, true);
    StepUntil(engine::Time::FrameCount() + 60);
    EXPECT_TRUE(Alive(SpiderMageTemplate::Shield).empty()) << "every shield ended, those in flight too";
    std::size_t before = Of(SpiderMageTemplate::Floating).size();
    StepUntil(engine::Time::FrameCount() + 60 * 3);
    Spawns floating = Of(SpiderMageTemplate::Floating);
    ASSERT_GE(floating.size(), before + 11);
    std::vector<int> cells;
    for (std::size_t i = before; i < before + 11; ++i) cells.push_back(floating[i].angle);
    EXPECT_EQ(cells, (std::vector<int>{120, 60, 150, 30, 180, 0, 210, 330, 240, 300, 270}));
}

}  // namespace
