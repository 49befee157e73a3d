/*
 * Loads the boot and game scenes into a headless world, steps it by hand and counts the clips that
 * start. The suite shares one catalog of made-up clips, while each test builds its own world and
 * its own counts. Tests then cause damage or spawn bullets directly and compare the counts before
 * and after stepping, which shows both that a sound plays and that it doesn't play twice.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "content/BootScene.h"
#include "content/GameScene.h"
#include "content/BulletTemplates.h"
#include "content/ContentRig.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/audio/AudioCatalog.h"
#include "engine/audio/AudioSystem.h"
#include "game/attacks/bullets/WarningCircle.h"
#include "game/attacks/bullets/fromToBullet/BombFromToBullet.h"
#include "game/battle/GameController.h"
#include "game/common/Health.h"
#include "game/enemy/basis/EnemyBase.h"
#include "game/player/Player.h"
#include "game/sound/AudioManager.h"

namespace {

using engine::audio::AudioCatalog;
using engine::audio::MakeClip;

// The battle as the game authors it, with every clip of the manifest known by name
// and length (the headless game needs no more), and what starts counted by clip.
class BattleSoundsTest : public testing::Test, public contenttest::ContentRig {
protected:
    // Runs once before the first fixture is built, so the catalog is in place when the constructor
    // loads the scenes.
    static void SetUpTestSuite() {
        AudioCatalog catalog;
        for (const char* name : {"battle_start", "win", "defeat", "player_shot", "player_hit",
                                 "boss_hit", "step", "bullet_land", "bullet_burst", "warning"})
            catalog.Add(MakeClip(name, 0.5f));
        catalog.Add(MakeClip("music_chapter1", 30));
        AudioCatalog::SetShared(std::move(catalog));
    }
    // Leaves an empty catalog behind, so suites that run later in this process don't find these
    // clips.
    static void TearDownTestSuite() { AudioCatalog::SetShared({}); }

    BattleSoundsTest() : ContentRig("battle-sounds") {
        // Subscribed before the scenes load, so sounds from the battle's very first step are
        // counted too.
        world.Service<engine::audio::AudioSystem>().ObserveStarted().Subscribe(
            [this](const engine::audio::Voice* voice) { ++played[voice->clip->name]; });
        world.Scenes().LoadNow(content::BootScene::Name);
        world.Scenes().Load(content::GameScene::Name);
        world.Step(0.02f);
        world.Step(0.02f);
        controller = FindController();
    }

    // Gives nullptr when no root of the active scene has the component, hence the ASSERT_NE in the
    // tests that use the controller.
    battle::GameController* FindController() {
        for (auto& root : world.Scenes().Active().Roots())
            if (auto* found = root->GetComponent<battle::GameController>()) return found;
        return nullptr;
    }
    float MusicLevel() {
        return world.Service<engine::audio::AudioSystem>().Mixer().GetFloat(sound::AudioManager::MusicVolumeKey);
    }

    // Reading a clip that never started adds it with 0, so the checks for silence need no lookup
    // first.
    std::map<std::string, int> played;
    battle::GameController* controller = nullptr;
};

TEST_F(BattleSoundsTest, TheTrackFollowsTheStingAndEachFighterSoundsItsHits) {
    ASSERT_NE(controller, nullptr);
    StepFor(1);
    EXPECT_EQ(played["battle_start"], 1);
    EXPECT_EQ(played["music_chapter1"], 1);
    EXPECT_GT(played["player_shot"], 0);
    EXPECT_GT(played["boss_hit"], 0) << "the hero's shots reach the boss";
    // No step follows, so the sound has to start within Damage itself. The exact count also relies
    // on the hero being unhurt during the first second.
    controller->player->health->Damage(1, true);
    EXPECT_EQ(played["player_hit"], 1);
}

TEST_F(BattleSoundsTest, AVolleyOfWarningsChimesOnceAndLandsOnce) {
    auto& circle = *world.Templates().Get(content::BulletTemplates::WarningCircle).GetComponent<attacks::bullets::WarningCircle>();
    for (float x : {-2.0f, 0.0f, 2.0f}) circle.NewInstance({x, 2}, 0.5f, {1, 1, 1, 1});
    world.Step(0.02f);
    EXPECT_EQ(played["warning"], 1);
    EXPECT_EQ(played["bullet_land"], 0);
    // Together with the step above this makes 0.62 s, past the 0.5 given to each circle.
    StepFor(0.6f);
    EXPECT_EQ(played["bullet_land"], 1);
}

TEST_F(BattleSoundsTest, ABombBurstsAudibly) {
    auto& bomb = *world.Templates().Get(content::BulletTemplates::Bomb).GetComponent<attacks::bullets::fromToBullet::BombFromToBullet>();
    bomb.NewInstance({0, {0, 0}}, {90, {0, 4}}, 1);
    // Long enough for the burst and for a second one, which the exact count would catch.
    StepFor(8);
    EXPECT_EQ(played["bullet_burst"], 1);
}

TEST_F(BattleSoundsTest, AWinPlaysItsStingAndTheMusicFallsAway) {
    ASSERT_NE(controller, nullptr);
    StepFor(0.2f);
    auto boss = controller->WaitForEnemyInit();
    engine::Ref<enemy::basis::EnemyBase> enemy;
    boss.First().Subscribe([&](const engine::Ref<enemy::basis::EnemyBase>& e) { enemy = e; });
    // Holds only if First() delivered the enemy during Subscribe, as the world isn't stepped in
    // between.
    ASSERT_TRUE(enemy);
    enemy->health->Damage(100000, true);
    EXPECT_EQ(played["win"], 1);
    EXPECT_EQ(played["defeat"], 0);
    StepFor(1.1f);
    EXPECT_EQ(MusicLevel(), -80);
    // The hero is struck down after the win is settled, and the defeat sting must still stay
    // silent.
    controller->player->health->Damage(100, true);
    EXPECT_EQ(played["defeat"], 0) << "one end per battle";
}

}  // namespace
