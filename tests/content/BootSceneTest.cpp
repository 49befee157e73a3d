/*
 * Loads the boot scene into a test world and checks what it leaves behind: the level list, the
 * settings, the audio manager and the main menu as the active scene. Stored preferences are the
 * input, so a test writes them before it boots. The results are read through the singletons'
 * Instance() and the world's services. Three of the tests boot twice and compare instance
 * pointers, which shows that a second boot reuses the objects of the first.
 */
#include "content/BootScene.h"

#include <gtest/gtest.h>

#include <vector>

#include "CompiledCatalogue.h"
#include "content/CatMageTemplate.h"
#include "content/ContentRig.h"
#include "content/FlameMageTemplate.h"
#include "content/FrogMageTemplate.h"
#include "content/FrozenMageTemplate.h"
#include "content/GameScene.h"
#include "content/MainMenuScene.h"
#include "content/RockMageTemplate.h"
#include "content/WolfMageTemplate.h"
#include "engine/Component.h"
#include "engine/Localization.h"
#include "engine/Preferences.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/audio/AudioSystem.h"
#include "game/attacks/bullets/fromToBullet/ScalingFromToBullet.h"
#include "game/enemy/CatMage.h"
#include "game/enemy/common/enemiesList/EnemiesList.h"
#include "game/enemy/common/enemiesList/WinType.h"
#include "game/preferences/GameSettings.h"
#include "game/sound/AudioManager.h"
#include "rx/SubscriptionBag.h"

namespace {

using enemy::common::enemiesList::EnemiesList;
using enemy::common::enemiesList::WinType;

class BootSceneTest : public ::testing::Test, public contenttest::ContentRig {
protected:
    BootSceneTest() : ContentRig("boot") {}

    // Loads the scene at once, then runs one frame of 0.02 s so that work left to the first step
    // is done before a test looks. It may be called again in the same world.
    void Boot() {
        world.Scenes().LoadNow(content::BootScene::Name);
        world.Step(0.02f);
    }

    // Reads the current group, which is the first chapter only while no other group has been
    // selected. It needs a finished boot, as it dereferences the list's instance unchecked.
    std::vector<WinType> FirstChapterGrades() const {
        std::vector<WinType> grades;
        for (const auto& level : EnemiesList::Instance()->CurrEnemyGroupData()->enemies) grades.push_back(level.winType);
        return grades;
    }
};

TEST_F(BootSceneTest, HandsTheLevelListTheChaptersWithTheSavedGradesAndOpensTheMainMenu) {
    // The save holds two levels where the chapter now has three: 3 reads back as Gold, 0 as None,
    // and the third level has no entry at all.
    engine::Preferences::Instance().SetString(EnemiesList::EnemiesSaveKey,
                                              R"({"enemyGroupList":[{"enemies":[{"winType":3},{"winType":0}]}]})");
    Boot();

    EnemiesList* enemiesList = EnemiesList::Instance();
    ASSERT_NE(enemiesList, nullptr);
    ASSERT_GE(enemiesList->templates.size(), 2u);
    const auto& firstChapter = enemiesList->templates[0].templates;
    ASSERT_EQ(firstChapter.size(), 3u);
    // Addresses are compared, so the list must refer to the world's own registered templates; an
    // equal copy would fail.
    EXPECT_EQ(firstChapter[0].Get(), &world.Templates().Get(content::WolfMageTemplate::Name));
    EXPECT_EQ(firstChapter[1].Get(), &world.Templates().Get(content::CatMageTemplate::Name));
    EXPECT_EQ(firstChapter[2].Get(), &world.Templates().Get(content::FlameMageTemplate::Name));
    const auto& secondChapter = enemiesList->templates[1].templates;
    ASSERT_EQ(secondChapter.size(), 3u);
    EXPECT_EQ(secondChapter[0].Get(), &world.Templates().Get(content::FrogMageTemplate::Name));
    EXPECT_EQ(secondChapter[1].Get(), &world.Templates().Get(content::RockMageTemplate::Name));
    EXPECT_EQ(secondChapter[2].Get(), &world.Templates().Get(content::FrozenMageTemplate::Name));
    // A save from before the chapters grew keeps its grades; the new levels read None.
    EXPECT_EQ(FirstChapterGrades(), (std::vector<WinType>{WinType::Gold, WinType::None, WinType::None}));
    EXPECT_EQ(world.Scenes().ActiveName(), content::MainMenuScene::Name);
}

// The level list outlives the boot; booting again hands the chapters to the same
// list and keeps its current level, so the second level's boss is fought.
TEST_F(BootSceneTest, BootingAgainKeepsTheRunsLevelListAndItsCurrentLevel) {
    Boot();
    EnemiesList* enemiesList = EnemiesList::Instance();
    // Both indices count from zero: group 0, enemy 1 is the cat mage, second in the first chapter.
    enemiesList->SetCurrentEnemy(0, 1);

    engine::Ref<enemy::CatMage> cat;
    int spikes = 0;
    rx::SubscriptionBag bag;
    // Subscribed before the second boot so that no component made from there on is missed. The bag
    // is declared after the cat and the counter, so it is destroyed before the locals the lambda
    // captures by reference.
    world.ObserveComponentCreated()
        .Subscribe([&](engine::Component* component) {
            if (auto* catMage = dynamic_cast<enemy::CatMage*>(component)) cat = catMage;
            if (dynamic_cast<attacks::bullets::fromToBullet::ScalingFromToBullet*>(component)) ++spikes;
        })
        .AddTo(bag);
    Boot();
    world.Scenes().Load(content::GameScene::Name);
    // Long enough for the volley at about 3.7 s; the exact count below also relies on no further
    // spikes appearing by then.
    StepFor(4);

    EXPECT_EQ(EnemiesList::Instance(), enemiesList);
    EXPECT_EQ(enemiesList->GetCurrentEnemyGroupId(), 0);
    EXPECT_EQ(enemiesList->GetCurrentEnemyId(), 1);
    ASSERT_TRUE(cat);
    // The cat's first lap ends with a volley of three spikes after about 3.7 s.
    EXPECT_EQ(spikes, 3);
}

// The boot makes the run's settings before anything else, which select the stored language.
TEST_F(BootSceneTest, TheBootMakesTheRunsSettingsOnceAndTheyApplyTheStoredLanguage) {
    auto& texts = engine::Localization::Instance();
    texts.Clear();
    // Each catalogue is only a header with its sort order, en 0 and de 1, so the stored language
    // index 1 means de.
    for (const char* code : {"en", "de"})
        texts.AddCatalogue(testing_support::CompiledCatalogue(std::string("msgid \"\"\nmsgstr \"X-Sort-Order: ") +
                                                    (code[0] == 'e' ? "0" : "1") + "\\n\"\n"), code);
    // Starting from en makes sure that de can only come from the boot.
    texts.SelectLocale("en");
    engine::Preferences::Instance().SetInt(preferences::GameSettings::CurrentLanguageKey, 1);

    Boot();
    preferences::GameSettings* settings = preferences::GameSettings::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(texts.SelectedLocale().code, "de");
    Boot();
    EXPECT_EQ(preferences::GameSettings::Instance(), settings);
    // The localization instance is shared beyond this test, so its two catalogues are removed
    // again.
    texts.Clear();
}

}  // namespace

namespace {

// The audio manager is made with the level list and stays for the run, its stored levels on the mixer.
TEST_F(BootSceneTest, MakesTheRunsAudioManagerOnceWithTheStoredLevels) {
    engine::Preferences::Instance().SetFloat(sound::AudioManager::MusicVolumeKey, -80);
    Boot();
    auto* manager = sound::AudioManager::Instance();
    ASSERT_NE(manager, nullptr);
    // One more frame before the mixer is read, so the stored levels have had time to reach it.
    world.Step(0.02f);
    auto& mixer = world.Service<engine::audio::AudioSystem>().Mixer();
    EXPECT_EQ(mixer.GetFloat(sound::AudioManager::MusicVolumeKey), -80);
    // No sounds level was stored here, so 0 is the level expected without one, while -80 counts as
    // music switched off.
    EXPECT_EQ(mixer.GetFloat(sound::AudioManager::SoundsVolumeKey), 0);
    EXPECT_FALSE(manager->IsMusicOn());
    ASSERT_TRUE(manager->musicSource && manager->soundsSource);
    EXPECT_EQ(manager->musicSource->output, "Music");
    EXPECT_EQ(manager->soundsSource->output, "Sounds");
    Boot();
    EXPECT_EQ(sound::AudioManager::Instance(), manager);
    EXPECT_NE(manager->GetSingleSource("loop"), nullptr);
}

}  // namespace
