#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "content/BootScene.h"
#include "content/ContentRig.h"
#include "content/CreditsScene.h"
#include "content/GameScene.h"
#include "content/MainMenuScene.h"
#include "content/StoryScenes.h"
#include "engine/Application.h"
#include "engine/HeadlessInput.h"
#include "engine/Localization.h"
#include "engine/Preferences.h"
#include "engine/Screen.h"
#include "engine/SpriteRenderer.h"
#include "engine/WindowSettings.h"
#include "engine/World.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/GameController.h"
#include "game/common/Health.h"
#include "game/ui/screens/menu/FakePlayer.h"
#include "game/enemy/basis/EnemyBase.h"
#include "game/enemy/common/enemiesList/EnemiesList.h"
#include "game/preferences/GameDataUtils.h"
#include "game/preferences/TutorialPrefs.h"
#include "game/sound/AudioManager.h"
#include "game/ui/screens/base/Screen.h"
#include "game/ui/screens/menu/Credits.h"
#include "game/ui/screens/menu/MainMenuNavigator.h"
#include "game/ui/screens/menu/MainMenuScreen.h"
#include "game/ui/screens/menu/PlayHint.h"
#include "rx/SubscriptionBag.h"

namespace {

using ui::screens::menu::FakePlayer;

// The game from its start on a phone: the boot hands over to the main menu,
// whose figure is sent off with keys as a player would.
class MainMenuSceneTest : public ::testing::Test {
protected:
    MainMenuSceneTest() : rig("main-menu") {
        rig.world.SetInputBackend(&input);
        rig.world.Service<engine::Screen>().SetSize(540, 960);
    }

    void Start() {
        rig.world.Scenes().LoadNow(content::BootScene::Name);
        Frames(2);
        ASSERT_EQ(rig.world.Scenes().ActiveName(), content::MainMenuScene::Name);
        figure = Find<FakePlayer>();
        navigator = Find<ui::screens::menu::MainMenuNavigator>();
        ASSERT_TRUE(figure && navigator);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) rig.world.Step(1.0f / 60);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
    void Press(engine::Key key) {
        input.PressKey(key);
        Frames(1);
        input.ReleaseKey(key);
        Frames(1);
    }
    void Swipe(engine::Vec2 from, engine::Vec2 by) {
        input.TouchDown(1, from);
        Frames(1);
        input.TouchMove(1, from + by * 0.5f);
        Frames(1);
        input.TouchMove(1, from + by);
        Frames(1);
        input.TouchUp(1);
        Frames(1);
    }
    // Touches the middle of the named element, down one frame and up the next.
    void Tap(const std::string& name) {
        engine::SceneObject* object = nullptr;
        for (auto& root : rig.world.Scenes().Active().Roots())
            if (!object) object = FindNamed(*root, name);
        ASSERT_TRUE(object) << name;
        engine::ui::Canvas::LayoutAll(rig.world);
        input.TouchDown(2, object->GetComponent<engine::ui::RectTransform>()->ScreenRect().Center());
        Frames(1);
        input.TouchUp(2);
        Frames(1);
    }
    static engine::SceneObject* FindNamed(engine::SceneObject& object, const std::string& name) {
        if (object.name == name && object.ActiveInHierarchy()) return &object;
        for (auto& child : object.Children())
            if (auto* found = FindNamed(*child, name)) return found;
        return nullptr;
    }
    // Game time from now until `scene` opens, or none within `limit` seconds.
    std::optional<float> SecondsUntil(const std::string& scene, float limit) {
        float waited = 0;
        while (rig.world.Scenes().ActiveName() != scene) {
            if (waited > limit) return std::nullopt;
            Frames(1);
            waited += 1.0f / 60;
        }
        return waited;
    }
    float WalkSeconds() { return figure->moveDurationInSec + figure->fadeDurationInSec; }
    template <class T>
    T* Find() {
        for (auto& root : rig.world.Scenes().Active().Roots())
            if (auto* found = root->GetComponentInChildren<T>()) return found;
        return nullptr;
    }
    bool MenuShown() { return navigator->mainMenuScreen && navigator->mainMenuScreen->Object().ActiveSelf(); }
    float FigureAlpha() { return figure->sprite->color.a; }

    contenttest::ContentRig rig;
    engine::HeadlessInput input;
    FakePlayer* figure = nullptr;
    ui::screens::menu::MainMenuNavigator* navigator = nullptr;
};

TEST_F(MainMenuSceneTest, WithStoryAndTutorialDoneTheWalkOpensTheBoardAndBackPutsTheFigureBack) {
    preferences::GameDataUtils::SetGameStoryWatched(true);
    preferences::TutorialPrefs::SetTutorialCompleted();
    Start();
    engine::Vec3 start = figure->GetTransform().Position();
    EXPECT_TRUE(MenuShown());
    ASSERT_TRUE(figure->arrowHint);
    EXPECT_TRUE(figure->arrowHint->ActiveSelf());

    Press(engine::Key::Space);
    Seconds(0.5f);
    EXPECT_TRUE(figure->IsWalking());
    EXPECT_FALSE(figure->arrowHint->ActiveSelf());
    EXPECT_GT(figure->GetTransform().Position().y, start.y);
    Seconds(figure->moveDurationInSec + figure->fadeDurationInSec);
    EXPECT_FALSE(figure->IsWalking());
    EXPECT_FLOAT_EQ(FigureAlpha(), 0);
    EXPECT_EQ(figure->GetTransform().Position(), figure->endPoint);
    EXPECT_LT(figure->GetTransform().LocalScale().x, 1) << "small in the distance";
    EXPECT_FALSE(MenuShown()) << "the level board takes the menu's place";
    EXPECT_EQ(rig.world.Scenes().ActiveName(), content::MainMenuScene::Name);

    navigator->OpenSelectLevel(false);
    Frames(1);
    EXPECT_TRUE(MenuShown());
    EXPECT_EQ(figure->GetTransform().Position(), start);
    EXPECT_EQ(figure->GetTransform().LocalScale(), (engine::Vec3{1, 1, 1})) << "full size again, near";
    EXPECT_FLOAT_EQ(FigureAlpha(), 1);
    EXPECT_FLOAT_EQ(figure->shadow->color.a, 1);
    EXPECT_TRUE(figure->arrowHint->ActiveSelf());
}

// Back from the board brings the music up again only when it is switched on.
TEST_F(MainMenuSceneTest, BackFromTheBoardLeavesSwitchedOffMusicSilent) {
    auto& mixer = rig.world.Service<engine::audio::AudioSystem>().Mixer();
    for (bool musicOn : {true, false}) {
        preferences::GameDataUtils::SetGameStoryWatched(true);
        preferences::TutorialPrefs::SetTutorialCompleted();
        Start();
        sound::AudioManager::Instance()->SetMusicEnabled(musicOn);
        Press(engine::Key::Space);
        Seconds(WalkSeconds() + 0.2f);
        EXPECT_FLOAT_EQ(mixer.GetFloat(sound::AudioManager::MusicVolumeKey), sound::AudioManager::MuteVolume);
        navigator->OpenSelectLevel(false);
        EXPECT_FLOAT_EQ(mixer.GetFloat(sound::AudioManager::MusicVolumeKey),
                        musicOn ? sound::AudioManager::NormalVolume : sound::AudioManager::MuteVolume);
    }
}

// Space in the settings laid over the menu is the settings' own: the hero stays until they close.
TEST_F(MainMenuSceneTest, KeysPressedInTheSettingsDoNotSendTheHeroOff) {
    Start();
    ASSERT_TRUE(navigator->settingsScreen);
    navigator->OpenSettings(true);
    Seconds(0.5f);
    Press(engine::Key::Space);
    EXPECT_FALSE(figure->IsWalking());
    navigator->OpenSettings(false);
    Seconds(0.5f);
    Press(engine::Key::Space);
    EXPECT_TRUE(figure->IsWalking());
}

// The words under the hint speak of the swipe to fingers, of the drag to a mouse, of the key to a
// keyboard and of the button to a pad; the menu's invitation and the story's line both follow the way
// of playing from one scene into the next.
TEST_F(MainMenuSceneTest, TheInvitationsFollowTheLastWayOfPlayingIntoTheStory) {
    auto& texts = engine::Localization::Instance();
    if (texts.AvailableLocales().empty()) texts.LoadFolder(std::filesystem::path(RINGBOUND_LOCALE_DIR));
    texts.SelectLocale("en");
    Start();
    auto* words = Find<ui::screens::menu::PlayHint>();
    ASSERT_TRUE(words && words->text);
    EXPECT_EQ(words->text->entry, "play_hint_touch");

    const engine::Vec2 aside{270, 200};  // off the buttons
    enum class Way { Keys, Pad, Mouse, Finger };
    auto use = [&](Way way) {
        if (way == Way::Keys || way == Way::Pad) {
            input.PressKey(engine::Key::Left, way == Way::Pad ? engine::InputDevice::Gamepad : engine::InputDevice::Keyboard);
            Frames(1);
            input.ReleaseKey(engine::Key::Left);
        } else {
            if (way == Way::Mouse) input.MoveMouse(aside);
            input.TouchDown(3, aside, way == Way::Mouse ? engine::InputDevice::Mouse : engine::InputDevice::Touch);
            Frames(1);
            input.TouchUp(3);
        }
        Frames(1);
    };
    struct Case {
        Way way;
        const char* menu;
        const char* story;
    };
    const Case ways[] = {{Way::Keys, "play_hint_keys", "press_to_continue"},
                         {Way::Pad, "play_hint_pad", "pad_to_continue"},
                         {Way::Mouse, "play_hint_mouse", "click_to_continue"},
                         {Way::Finger, "play_hint_touch", "tap_to_continue"}};
    for (const Case& c : ways) {
        use(c.way);
        EXPECT_EQ(words->text->entry, c.menu);
        EXPECT_NE(words->text->Shown(), c.menu) << "no text for the entry";
    }
    // Dragged up with the mouse, the hero walks into the story, which asks for a click.
    input.MoveMouse(aside);
    input.TouchDown(3, aside, engine::InputDevice::Mouse);
    for (int i = 1; i <= 3; ++i) {
        Frames(1);
        input.TouchMove(3, aside + engine::Vec2{0, 60.0f * i});
    }
    input.TouchUp(3);
    ASSERT_TRUE(SecondsUntil(content::StoryScenes::Intro, WalkSeconds() + 1));
    Frames(1);
    words = Find<ui::screens::menu::PlayHint>();
    ASSERT_TRUE(words && words->text);
    EXPECT_EQ(words->text->entry, "click_to_continue");
    for (const Case& c : ways) {
        use(c.way);
        EXPECT_EQ(words->text->entry, c.story);
        EXPECT_NE(words->text->Shown(), c.story) << "no text for the entry";
    }
}

// The first arrow or pad direction in the menu picks the settings button and shows its ring at once.
TEST_F(MainMenuSceneTest, TheFirstDirectionalPressFocusesTheSettingsButtonWithItsRingShown) {
    for (auto device : {engine::InputDevice::Keyboard, engine::InputDevice::Gamepad}) {
        SCOPED_TRACE(device == engine::InputDevice::Keyboard ? "keys" : "pad");
        Start();
        Swipe({270, 200}, {40, 0});  // a finger first: the ring is hidden until keys are used
        auto& events = rig.world.Service<engine::ui::EventSystem>();
        ASSERT_EQ(events.Selected(), nullptr);
        input.PressKey(engine::Key::Down, device);
        Frames(1);
        input.ReleaseKey(engine::Key::Down);
        Frames(1);
        auto* button = Find<ui::screens::menu::MainMenuScreen>()->settingsButton.Get();
        ASSERT_TRUE(button && button->focusFrame);
        EXPECT_EQ(events.Selected(), button);
        EXPECT_TRUE(button->focusFrame->ActiveSelf());
        EXPECT_FALSE(figure->IsWalking());
    }
}

// On a desktop back and the quit button ask first; stay and back keep the game, quit ends it.
TEST_F(MainMenuSceneTest, BackOrQuitOnTheMenuAsksWhetherToLeaveTheGame) {
    Start();
    auto* menu = Find<ui::screens::menu::MainMenuScreen>();
    if (!engine::WindowSettings::HasWindow) {
        EXPECT_FALSE(menu->quitButton) << "a phone's game is left as every app is";
        return;
    }
    auto& application = rig.world.Service<engine::Application>();
    ASSERT_TRUE(menu->quitButton && menu->quitScreen);
    auto& question = *menu->quitScreen;

    Press(engine::Key::Escape);
    Frames(20);
    EXPECT_TRUE(question.IsShown());
    EXPECT_FALSE(figure->IsWalking());
    Press(engine::Key::Escape);
    Frames(20);
    EXPECT_FALSE(question.IsShown()) << "back stays";
    Tap("QuitButton");
    Frames(20);
    ASSERT_TRUE(question.IsShown());
    Press(engine::Key::Enter);  // the focus starts on stay
    Frames(20);
    EXPECT_FALSE(question.IsShown());
    EXPECT_FALSE(application.IsQuitting());

    Tap("QuitButton");
    Frames(20);
    Tap("Quit");
    EXPECT_TRUE(application.IsQuitting());
}

// A swipe sends the hero off only when it goes up by at least 100 pixels (screen y up).
TEST_F(MainMenuSceneTest, OnlyALongEnoughSwipeUpwardsSendsTheHeroOff) {
    struct Case {
        engine::Vec2 by;
        bool walks;
    };
    for (Case c : {Case{{0, 120}, true}, Case{{120, 0}, false}, Case{{0, 90}, false}, Case{{-40, -150}, false},
                   Case{{60, 110}, true}}) {
        preferences::GameDataUtils::SetGameStoryWatched(true);
        preferences::TutorialPrefs::SetTutorialCompleted();
        Start();
        Swipe({270, 200}, c.by);
        EXPECT_EQ(figure->IsWalking(), c.walks) << c.by.x << "," << c.by.y;
    }
}

// The first start: the walk ends in the story, stored as seen before it loads; after the story the
// way goes on where the walk would have led next: the tutorial while it is not completed, else the board.
TEST_F(MainMenuSceneTest, TheFirstWalkLeadsThroughTheStoryToTheTutorialOrTheBoard) {
    for (bool tutorialCompleted : {false, true}) {
        engine::Preferences::Instance().DeleteKey(preferences::GameDataUtils::GameStoryWatchedKey);
        if (tutorialCompleted) preferences::TutorialPrefs::SetTutorialCompleted();
        rig.world.Scenes().Register(FakePlayer::TutorialScene, [](engine::World&) {});
        Start();
        std::optional<bool> storedAtLoad;
        rx::SubscriptionBag watch;
        rig.world.Scenes().ObserveActiveSceneChanged().Subscribe([&](const std::string& scene) {
            if (scene == content::StoryScenes::Intro) storedAtLoad = preferences::GameDataUtils::IsGameStoryWatched();
        }).AddTo(watch);

        Press(engine::Key::Space);
        ASSERT_TRUE(SecondsUntil(content::StoryScenes::Intro, WalkSeconds() + 1)) << tutorialCompleted;
        EXPECT_EQ(storedAtLoad, true);
        for (int page = 0; page < 4; ++page) {
            EXPECT_EQ(rig.world.Scenes().ActiveName(), content::StoryScenes::Intro) << page;
            Press(engine::Key::Space);
        }
        const char* next = tutorialCompleted ? content::MainMenuScene::Name : FakePlayer::TutorialScene;
        ASSERT_TRUE(SecondsUntil(next, 1.5f)) << tutorialCompleted;
        if (!tutorialCompleted) continue;
        navigator = Find<ui::screens::menu::MainMenuNavigator>();
        figure = Find<FakePlayer>();
        Frames(30);
        EXPECT_FALSE(MenuShown()) << "the menu opens on the level board";
        EXPECT_FLOAT_EQ(FigureAlpha(), 0) << "the hero has walked off already";
        EXPECT_FALSE(figure->arrowHint->ActiveSelf());
    }
}

// The credits rise for their time, stay a tenth longer, then the music sinks for a second and the menu opens.
TEST_F(MainMenuSceneTest, TheCreditsEndWithTheMusicSinkingAndTheMenuASecondLater) {
    rig.world.Scenes().LoadNow(content::BootScene::Name);
    rig.world.Scenes().Load(content::CreditsScene::Name);
    Frames(2);
    auto* credits = Find<ui::screens::menu::Credits>();
    ASSERT_TRUE(credits);
    const float time = credits->time;
    auto& mixer = rig.world.Service<engine::audio::AudioSystem>().Mixer();
    float waited = 0;
    std::optional<float> sinking;
    bool started = false;
    while (rig.world.Scenes().ActiveName() == content::CreditsScene::Name && waited < 60) {
        started = started || credits->IsStarted();
        if (!started) {
            ASSERT_FALSE(credits->credits->Object().ActiveSelf()) << "hidden until started";
        }
        Frames(1);
        waited += 1.0f / 60;
        if (!sinking && mixer.GetFloat(sound::AudioManager::MusicVolumeKey) < -0.5f) sinking = waited;
    }
    ASSERT_TRUE(sinking);
    EXPECT_EQ(rig.world.Scenes().ActiveName(), content::MainMenuScene::Name);
    // Started 0.8 s after the scene opens, it ends 1.1 times its time later.
    EXPECT_NEAR(*sinking, 0.8f + 1.1f * time, 0.1f);
    EXPECT_NEAR(waited - *sinking, 1, 0.1f);
}

// The battle's own ways out: its pause panel's main menu button, and the win of the last chapter,
// whose next button leads to the closing story and on to the credits.
TEST_F(MainMenuSceneTest, ThePausePanelLeadsToTheMenuAndTheLastWinToTheEndingAndTheCredits) {
    rig.world.Scenes().LoadNow(content::BootScene::Name);
    rig.world.Scenes().Load(content::GameScene::Name);
    Frames(30);
    Press(engine::Key::Escape);
    Frames(30);
    Tap("Exit");
    ASSERT_TRUE(SecondsUntil(content::MainMenuScene::Name, 1));
    Frames(30);
    navigator = Find<ui::screens::menu::MainMenuNavigator>();
    ASSERT_TRUE(navigator);
    EXPECT_TRUE(MenuShown());
    EXPECT_FLOAT_EQ(rig.world.GetClock().TimeScale(), 1);

    auto* levels = enemy::common::enemiesList::EnemiesList::Instance();
    levels->SetCurrentEnemy(static_cast<int>(levels->templates.size()) - 1, 0);
    rig.world.Scenes().Load(content::GameScene::Name);
    Frames(30);
    auto* controller = Find<battle::GameController>();
    ASSERT_TRUE(controller);
    controller->WaitForEnemyInit().First().Subscribe([](const engine::Ref<enemy::basis::EnemyBase>& boss) {
        boss->health->Damage(boss->health->HealthCount(), true);
    });
    Seconds(1.5f);
    Tap("Continue");
    ASSERT_TRUE(SecondsUntil(content::StoryScenes::Outro, 1));
    for (int page = 0; page < 3; ++page) Press(engine::Key::Space);
    EXPECT_TRUE(SecondsUntil(content::CreditsScene::Name, 1.5f));
}

}  // namespace
