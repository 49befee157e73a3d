#include "content/GameScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/BootScene.h"
#include "content/ContentRig.h"
#include "content/Layers.h"
#include "content/PlayerTemplate.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "game/attacks/bullets/fromToBullet/PlainFromToBullet.h"
#include "game/common/Health.h"
#include "game/enemy/WolfMage.h"
#include "game/player/Player.h"
#include "rx/SubscriptionBag.h"

namespace {

using attacks::bullets::fromToBullet::PlainFromToBullet;

// The first level as the game boots into it, the player standing still on its
// start cell under the wolf mage's fire, its own shots going off by themselves.
class WolfBattleTest : public ::testing::Test, public contenttest::ContentRig {
protected:
    WolfBattleTest() : ContentRig("wolf-battle") {
        world.ObserveComponentCreated()
            .Subscribe([this](engine::Component* component) {
                if (auto* wolfMage = dynamic_cast<enemy::WolfMage*>(component)) wolf = wolfMage;
                if (auto* player = dynamic_cast<player::Player*>(component)) hero = player;
                if (auto* bullet = dynamic_cast<PlainFromToBullet*>(component)) {
                    if (bullet->Object().layer == content::Layers::EnemyBullet) bossBullets.emplace_back(*bullet);
                    if (bullet->Object().layer == content::Layers::PlayerBullet) {
                        bullet->OnCollideDestroy([this] { ++shotsOnTheBoss; });
                    }
                }
            })
            .AddTo(bag);
    }

    engine::Ref<enemy::WolfMage> wolf;
    engine::Ref<player::Player> hero;
    std::vector<engine::Ref<PlainFromToBullet>> bossBullets;
    int shotsOnTheBoss = 0;
    rx::SubscriptionBag bag;
};

TEST_F(WolfBattleTest, ThePlayerStandingStillIsHitAndBlinksWhileItsShotsWearTheWolfDown) {
    world.Scenes().LoadNow(content::BootScene::Name);
    world.Scenes().Load(content::GameScene::Name);
    world.Step(0.02f);
    ASSERT_EQ(world.Scenes().ActiveName(), content::GameScene::Name);
    ASSERT_TRUE(wolf) << "the first level is the wolf mage's";
    ASSERT_TRUE(hero);
    ASSERT_EQ(world.FindWithTag("Player"), &hero->Object());

    common::Health& heroHealth = *hero->health;
    common::Health& wolfHealth = *wolf->health;
    const int wolfStartHealth = wolfHealth.HealthCount();
    // Whether the player was immortal at the end of each frame in which it lost a hit point.
    std::vector<bool> immortalAtHit;

    // Every shot flies from the centre towards the player's cell, straight below.
    bool allAimedDown = true;
    for (int frame = 0; frame < 300; ++frame) {
        const int heroHealthBefore = heroHealth.HealthCount();
        world.Step(0.02f);
        if (heroHealth.HealthCount() < heroHealthBefore) immortalAtHit.push_back(heroHealth.IsImmortal());
        for (auto& bullet : bossBullets) {
            if (!bullet) continue;
            engine::Vec3 at = bullet->GetTransform().Position();
            allAimedDown = allAimedDown && std::abs(at.x) < 1e-3f && at.y < 0;
        }
    }

    // One shot a second for six seconds; the first arrives while the player is still mortal.
    EXPECT_GE(bossBullets.size(), 5u);
    EXPECT_TRUE(allAimedDown);
    // Nobody steered: the player stands on its start cell.
    EXPECT_NEAR(hero->GetTransform().Position().x, content::PlayerTemplate::StartPosition.x, 1e-4f);
    EXPECT_NEAR(hero->GetTransform().Position().y, content::PlayerTemplate::StartPosition.y, 1e-4f);
    ASSERT_FALSE(immortalAtHit.empty());
    EXPECT_EQ(immortalAtHit, std::vector<bool>(immortalAtHit.size(), true)) << "each hit makes the player immortal";
    // The 2 s of immortality after each hit spare it the shots in between.
    EXPECT_EQ(heroHealth.HealthCount(), 3 - static_cast<int>(immortalAtHit.size()));
    EXPECT_LT(immortalAtHit.size(), bossBullets.size());
    EXPECT_GT(heroHealth.HealthCount(), 0);

    EXPECT_GT(shotsOnTheBoss, 10);
    EXPECT_EQ(wolfHealth.HealthCount(), wolfStartHealth - shotsOnTheBoss) << "each shot that reaches the wolf costs it one";
}

}  // namespace
