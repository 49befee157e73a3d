/*
 * Plays battles through their panels: pause, settings, welcome, win and defeat, along with the
 * health and protection bars and the key bindings. Each test calls Open to boot a chosen level,
 * presses buttons where they are drawn or sends keys, steps frames and then reads panels, time
 * scale and mixer volume. Open can be called again on the same rig; services such as the battle
 * options keep their state across it, which the welcome tests depend on. Stored settings have to
 * be written before Open. Waits are counted in frames of a sixtieth of a second, so they stand for
 * real time even while the battle is paused.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "content/BattleOptions.h"
#include "content/BootScene.h"
#include "content/GameScene.h"
#include "content/ContentRig.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/HeadlessInput.h"
#include "engine/Localization.h"
#include "engine/Screen.h"
#include "engine/SpriteCatalog.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/GameController.h"
#include "game/common/Health.h"
#include "game/control/KeyBindings.h"
#include "game/enemy/basis/EnemyBase.h"
#include "game/enemy/common/enemiesList/EnemiesList.h"
#include "game/enemy/specific/ProtectionBar.h"
#include "game/enemy/specific/SpheresHolder.h"
#include "game/ui/widgets/EnemyProtectionBar.h"
#include "game/player/Player.h"
#include "game/sound/AudioManager.h"
#include "game/ui/widgets/HealthBar.h"
#include "game/ui/widgets/SceneFader.h"

namespace {

using engine::Key;

// A battle of the first level on a phone, played through its panels with a
// headless finger: every button is pressed where it is drawn.
class BattleScreensTest : public ::testing::Test {
protected:
    BattleScreensTest() : rig("battle-screens") {}

    // Level comes before chapter here, the other way round from SetCurrentEnemy: Open(Never, 0, 3)
    // opens level 0 of chapter 3.
    void Open(content::BattleOptions::Welcome welcome = content::BattleOptions::Welcome::Never, int level = 0,
              int chapter = 0) {
        rig.world.SetInputBackend(&input);
        rig.world.Service<engine::Screen>().SetSize(540, 960);
        rig.world.Service<content::BattleOptions>().welcome = welcome;
        rig.world.Scenes().LoadNow(content::BootScene::Name);
        rig.world.Scenes().Load(content::GameScene::Name);
        // The enemy is chosen after the boot scene has loaded and before the frames that bring up
        // the battle, so the battle starts with this one.
        enemy::common::enemiesList::EnemiesList::Instance()->SetCurrentEnemy(chapter, level);
        Frames(2);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) rig.world.Step(1.0f / 60);
    }
    engine::SceneObject* Find(const std::string& name) {
        for (auto& root : rig.world.Scenes().Active().Roots())
            if (auto* found = Find(*root, name)) return found;
        return nullptr;
    }
    // An object is tested before its children, depth first, so a name used more than once gives
    // the first in the hierarchy.
    static engine::SceneObject* Find(engine::SceneObject& object, const std::string& name) {
        if (object.name == name) return &object;
        for (auto& child : object.Children())
            if (auto* found = Find(*child, name)) return found;
        return nullptr;
    }
    bool IsShown(const std::string& name) {
        auto* object = Find(name);
        return object && object->ActiveInHierarchy();
    }
    // Touches the middle of the named element of a panel, down one frame and up the next.
    void Tap(const std::string& panel, const std::string& name) {
        auto* object = Find(*Find(panel), name);
        ASSERT_TRUE(object) << name;
        // Without a fresh layout the tap could be aimed at a place the element has already left,
        // for example after a change of screen size.
        engine::ui::Canvas::LayoutAll(rig.world);
        engine::Vec2 at = object->GetComponent<engine::ui::RectTransform>()->ScreenRect().Center();
        input.TouchDown(1, at);
        Frames(1);
        input.TouchUp(1);
        Frames(1);
    }
    // Looked up anew on each call, because a retry or another Open replaces the scene and an old
    // pointer would dangle.
    battle::GameController& Controller() {
        return *Find("GameController")->GetComponent<battle::GameController>();
    }
    float TimeScale() { return rig.world.GetClock().TimeScale(); }
    // The mixer's master level: 0 while the battle is heard as normal, MuteVolume while it is
    // paused.
    float Master() {
        return rig.world.Service<engine::audio::AudioSystem>().Mixer().GetFloat(sound::AudioManager::MasterVolumeKey);
    }
    // Counts on the enemy being there already, so that the callback runs inside Subscribe;
    // otherwise the pointer would still be null on return. Call it only after Open.
    common::Health& BossHealth() {
        common::Health* health = nullptr;
        Controller().WaitForEnemyInit().Subscribe(
            [&](const engine::Ref<enemy::basis::EnemyBase>& enemy) { health = enemy->health.Get(); });
        return *health;
    }

    contenttest::ContentRig rig;
    engine::HeadlessInput input;
};

TEST_F(BattleScreensTest, PauseFreezesTimeAndMutesUntilPlay) {
    Open();
    // Sets the starting point: the later 0 means something only if the sound was on before the
    // pause.
    ASSERT_EQ(Master(), 0);
    Tap("MainScreen", "PauseButton");
    EXPECT_TRUE(IsShown("PauseScreen"));
    EXPECT_EQ(TimeScale(), 0);
    EXPECT_EQ(Master(), sound::AudioManager::MuteVolume);
    // Thirty frames are stepped from here, and the game time must come out exactly the same, not
    // just close.
    double frozen = rig.world.GetClock().GameTime();
    Frames(30);
    EXPECT_EQ(rig.world.GetClock().GameTime(), frozen);

    Tap("PauseScreen", "Play");
    EXPECT_TRUE(IsShown("PauseScreen")) << "the panel still fades out";
    EXPECT_EQ(TimeScale(), 1) << "the battle goes on from the press";
    EXPECT_EQ(Master(), 0);
    Frames(20);  // the panel fades out in real time
    EXPECT_FALSE(IsShown("PauseScreen"));
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_EQ(Master(), 0);
}

TEST_F(BattleScreensTest, BackAndALostFocusOpenThePauseAndBackClosesIt) {
    Open();
    input.PressKey(Key::Escape);
    Frames(1);
    input.ReleaseKey(Key::Escape);
    Frames(1);
    EXPECT_TRUE(IsShown("PauseScreen"));
    input.PressKey(Key::Escape);
    // A third of a second, enough for the panel to finish fading out.
    Frames(20);
    EXPECT_FALSE(IsShown("PauseScreen"));
    EXPECT_EQ(TimeScale(), 1);

    rig.world.Service<engine::Application>().SetFocused(false);
    // Checked without stepping a frame, so the pause has to open inside the call that reports the
    // lost focus.
    EXPECT_TRUE(IsShown("PauseScreen")) << "a battle never runs unseen";
    EXPECT_EQ(TimeScale(), 0);
    rig.world.Service<engine::Application>().SetFocused(true);
    // Enter presses the focused play button.
    input.PressKey(Key::Enter);
    Frames(20);
    EXPECT_FALSE(IsShown("PauseScreen"));
}

TEST_F(BattleScreensTest, AReboundPauseKeyOpensThePauseInEscapesPlace) {
    control::KeyBindings bindings = control::KeyBindings::Defaults();
    bindings.Bind(control::KeyAction::Pause, 0, Key::P);
    // Stored before Open, so that the battle finds the new binding when it starts.
    bindings.Store();
    Open();
    auto press = [this](Key key) {
        // A pad key is sent as coming from a gamepad and the rest as coming from a keyboard, as on
        // real devices.
        input.PressKey(key, engine::IsPadKey(key) ? engine::InputDevice::Gamepad : engine::InputDevice::Keyboard);
        Frames(1);
        input.ReleaseKey(key);
        Frames(1);
    };
    // The phone's back (and the browser's back gesture) and the pad's B pause whatever the binding.
    for (Key key : {Key::Escape, Key::P, Key::Back, Key::PadB}) {
        press(key);
        // Escape has lost its place to P and is the only key of the four that must leave the pause
        // closed.
        EXPECT_EQ(IsShown("PauseScreen"), key != Key::Escape) << engine::KeyName(key);
        // With no pause open there is nothing to go back from, and a press of back would open one
        // and upset the next round.
        if (!IsShown("PauseScreen")) continue;
        press(Key::Back);
        Frames(30);
        EXPECT_FALSE(IsShown("PauseScreen")) << "back from the pause resumes";
    }
}

TEST_F(BattleScreensTest, RetryFromThePauseStartsWithTimeRunningAndSoundOn) {
    Open();
    Tap("MainScreen", "PauseButton");
    ASSERT_EQ(TimeScale(), 0);
    // Leaves straight from the frozen state, so time and sound have to be set right by the retry
    // itself.
    Tap("PauseScreen", "Retry");
    Frames(2);
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_EQ(Master(), 0);
    EXPECT_FALSE(IsShown("PauseScreen"));
    EXPECT_TRUE(IsShown("MainScreen"));
    EXPECT_FALSE(Controller().player->IsLocked());
}

TEST_F(BattleScreensTest, WinContinueDoesNothingInItsFirstSecondAndTheBadgeShowsTheStoredGrade) {
    Open();
    Controller().PlayerHealth().Damage(1, true);  // two hearts left: silver
    // Damage equal to all the health left wins the battle in one hit.
    BossHealth().Damage(BossHealth().HealthCount(), true);
    Frames(1);
    ASSERT_TRUE(IsShown("WinScreen"));
    EXPECT_TRUE(Controller().player->IsLocked());
    auto* levels = enemy::common::enemiesList::EnemiesList::Instance();
    Tap("WinScreen", "Continue");
    Frames(20);
    // Some 23 frames have passed since the win, about 0.4 s, so the press fell within the second
    // in which it is ignored.
    EXPECT_EQ(levels->GetCurrentEnemyId(), 0) << "continue is held for a second";

    auto& badge = *Find("Badge")->GetComponent<engine::ui::Image>();
    Frames(80);  // 1.5 s after showing: the badge has landed
    // Two of three hearts were left at the win, which earns silver.
    EXPECT_EQ(badge.sprite.name, "badge_silver");
    EXPECT_FLOAT_EQ(badge.color.a, 1);
    EXPECT_NEAR(Find("Badge")->GetTransform().LocalScale().x, 1.25f, 1e-4f);
    Tap("WinScreen", "Continue");
    Frames(2);
    EXPECT_EQ(levels->GetCurrentEnemyId(), 1) << "then it leads to the next battle";
}

TEST_F(BattleScreensTest, WinRestartWorksAtOnce) {
    Open();
    BossHealth().Damage(BossHealth().HealthCount(), true);
    Frames(1);
    // Pressed in the first frames after the win, when Continue on the same panel would still be
    // held.
    Tap("WinScreen", "Restart");
    Frames(2);
    EXPECT_FALSE(IsShown("WinScreen"));
    EXPECT_FALSE(Controller().player->IsLocked());
}

TEST_F(BattleScreensTest, DefeatHoldsBothButtonsForASecondThenRetries) {
    Open();
    // All three hearts at once, so the player falls without a second hit.
    Controller().PlayerHealth().Damage(3, true);
    Frames(1);
    ASSERT_TRUE(IsShown("DefeatScreen"));
    Tap("DefeatScreen", "Retry");
    Frames(2);
    EXPECT_TRUE(IsShown("DefeatScreen"));
    // Together with the frames before it this passes 60, so the next press comes after the held
    // second.
    Frames(60);
    Tap("DefeatScreen", "Retry");
    Frames(2);
    EXPECT_TRUE(IsShown("DefeatScreen")) << "the panel stays while the curtain falls";
    // The fade's length in frames is cut to a whole number, and two more cover the remainder and
    // the change of scene.
    Frames(static_cast<int>(ui::widgets::SceneFader::FadeOutInSec * 60) + 2);
    EXPECT_FALSE(IsShown("DefeatScreen"));
    // Full hearts show that a new battle has begun and not just that the panel went away.
    EXPECT_EQ(Controller().PlayerHealth().HealthCount(), 3);
}

TEST_F(BattleScreensTest, HeartsAndBossBarFollowTheFight) {
    Open();
    Controller().PlayerHealth().Damage(1, true);
    // A quarter off leaves 0.75 of the bar; the tolerance below takes up the rounding.
    BossHealth().Damage(BossHealth().HealthCount() / 4, true);
    Frames(1);
    int hearts = 0;
    // The safe area holds other images too, so hearts are told apart by the name of their object.
    for (auto* heart : Find("SafeArea")->GetComponentsInChildren<engine::ui::Image>())
        hearts += heart->Object().name == "Heart";
    EXPECT_EQ(hearts, 2);
    // Takes the first Fill in the scene, here the boss's; the protection bar has one of its own,
    // so that is looked up from inside its bar.
    EXPECT_NEAR(Find("Fill")->GetComponent<engine::ui::Image>()->fillAmount, 0.75f, 0.01f);
}

TEST_F(BattleScreensTest, OnlyTheLichShowsAProtectionBarThatFollowsThePushAndItsSpheres) {
    Open();
    // The bar is part of the scene for other bosses as well, only hidden, so its presence alone
    // tells nothing.
    ASSERT_NE(Find("ProtectionBar"), nullptr);
    EXPECT_FALSE(IsShown("ProtectionBar"));

    // The lich is the first boss of chapter 3, counted from 0.
    Open(content::BattleOptions::Welcome::Never, 0, 3);
    ASSERT_TRUE(IsShown("ProtectionBar"));
    enemy::specific::ProtectionBar* protection = nullptr;
    Controller().WaitForEnemyInit().Subscribe([&](const engine::Ref<enemy::basis::EnemyBase>& enemy) {
        protection = enemy->Object().GetComponent<enemy::specific::ProtectionBar>();
    });
    // Stops the test if the callback did not run at once or the enemy has no such component.
    ASSERT_NE(protection, nullptr);
    for (int i = 0; i < 5; ++i) protection->Push();
    Frames(1);
    auto* fill = Find(*Find("ProtectionBar"), "Fill")->GetComponent<engine::ui::Image>();
    // Each push takes one forceStep off a full bar: with a step of 0.1, five would leave 0.5.
    EXPECT_NEAR(fill->fillAmount, 1 - 5 * protection->forceStep, 0.01f);

    // The spheres beside it: the last one goes first and its place dims.
    protection->Object().GetComponentInChildren<enemy::specific::SpheresHolder>()->Decrement();
    // Half a second for the dimming to finish, so that the final alpha is read and not one on the
    // way.
    Frames(30);
    std::vector<float> alphas;
    for (auto* image : Find("ProtectionBar")->GetComponentsInChildren<engine::ui::Image>())
        if (image->Object().name == "Sphere") alphas.push_back(image->color.a);
    // Has to hold before the three entries are read by index.
    ASSERT_EQ(alphas.size(), 3u);
    EXPECT_FLOAT_EQ(alphas[0], 1);
    EXPECT_FLOAT_EQ(alphas[1], 1);
    EXPECT_NEAR(alphas[2], ::ui::widgets::EnemyProtectionBar::SpentAlpha, 0.01f);
}

// The boss's bars, and the lich's second bar with its ward and spheres, never cover the arena: under
// the hearts on a phone, where they keep their full size, and in the band over the arena, smaller but
// still on the screen, wherever the arena fills the screen's height.
TEST_F(BattleScreensTest, TheBossBarsKeepClearOfTheArenaOnEveryScreen) {
    // The arena's size and pivot come from the sprite itself, so the test follows the picture if
    // it is redrawn.
    engine::SpriteCatalog sprites = engine::SpriteCatalog::Load(std::filesystem::path(RINGBOUND_ASSETS_DIR) / "sprites");
    const engine::SpriteInfo* arenaSprite = sprites.Find("arena");
    ASSERT_NE(arenaSprite, nullptr);
    Open(content::BattleOptions::Welcome::Never, 0, 3);
    ASSERT_TRUE(IsShown("ProtectionBar"));

    struct Case {
        int width, height;
        bool fullSize;
    };
    // The tall screens, up to 3 to 4, expect the bars at full size. The wide and square ones and
    // 1080 by 1300 expect smaller bars.
    for (Case c : {Case{540, 960, true}, Case{1080, 2400, true}, Case{1536, 2048, true}, Case{1920, 1080, false},
                   Case{2560, 1080, false}, Case{1440, 1080, false}, Case{1200, 1200, false}, Case{1080, 1300, false}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        engine::Vec2 screen{static_cast<float>(c.width), static_cast<float>(c.height)};
        // The new size needs a frame and a layout before anything is measured, or the rectangles
        // would belong to the previous case.
        rig.world.Service<engine::Screen>().SetSize(c.width, c.height);
        Frames(1);
        engine::ui::Canvas::LayoutAll(rig.world);

        auto* camera = engine::Camera::Main(rig.world);
        ASSERT_NE(camera, nullptr);
        engine::Vec3 at = Find("Arena")->GetTransform().Position();
        // The distance from the pivot to the lower left corner: a pivot of 0.5 puts half the size
        // on either side. The other corner gets what is left.
        engine::Vec2 low{arenaSprite->size.x * arenaSprite->pivot.x, arenaSprite->size.y * arenaSprite->pivot.y};
        engine::Vec2 high = arenaSprite->size - low;
        engine::Rect arena{camera->WorldToScreenPoint({at.x - low.x, at.y - low.y, 0}, screen),
                           camera->WorldToScreenPoint({at.x + high.x, at.y + high.y, 0}, screen)};

        std::vector<engine::SceneObject*> bars{Find("BossName"), Find("BossBar")};
        // The parts of the protection bar are checked one by one as well, because a child can
        // reach beyond its parent's rectangle.
        for (auto& child : Find("ProtectionBar")->Children()) bars.push_back(child.get());
        bars.push_back(Find("ProtectionBar"));
        for (engine::SceneObject* bar : bars) {
            SCOPED_TRACE(bar->name);
            engine::Rect drawn = bar->GetComponent<engine::ui::RectTransform>()->ScreenRect();
            // Strict comparisons, so a bar that just touches the arena's edge does not count as
            // covering it.
            bool overlaps = drawn.min.x < arena.max.x && drawn.max.x > arena.min.x && drawn.min.y < arena.max.y &&
                            drawn.max.y > arena.min.y;
            EXPECT_FALSE(overlaps) << "bar from y " << drawn.min.y << " to " << drawn.max.y << ", arena top at "
                                   << arena.max.y;
            EXPECT_TRUE(drawn.min.x >= 0 && drawn.max.x <= screen.x && drawn.min.y >= 0 && drawn.max.y <= screen.y);
        }
        // The smaller ratio to 1080 by 1920 decides: 540 by 960 gives 0.5 and a bar of 410 pixels.
        // 1920 by 1080 gives 0.5625, so there the bar has to stay under 461.25.
        float canvasScale = std::min(screen.x / 1080, screen.y / 1920);
        float barWidth = Find("BossBar")->GetComponent<engine::ui::RectTransform>()->ScreenRect().Size().x;
        if (c.fullSize)
            EXPECT_NEAR(barWidth, 820 * canvasScale, 1);
        else
            EXPECT_LT(barWidth, 820 * canvasScale);
    }
}

TEST_F(BattleScreensTest, WelcomeOnlyOnTheFirstBattleHoldsItUntilFight) {
    Open(content::BattleOptions::Welcome::FirstBattle, 1);
    // For a later level the panel is not even made, which is stricter than being hidden.
    EXPECT_EQ(Find("WelcomeScreen"), nullptr);
    EXPECT_FALSE(Controller().player->IsLocked());

    // Opened on the same rig as the level before, so a battle without a welcome must not use up
    // the one still to come.
    Open(content::BattleOptions::Welcome::FirstBattle, 0);
    ASSERT_TRUE(IsShown("WelcomeScreen"));
    EXPECT_TRUE(Controller().player->IsLocked());
    // Under the welcome the sound is lowered and not muted as in the pause; it is back at 0 once
    // the fight begins.
    EXPECT_EQ(Master(), sound::AudioManager::HalfVolume);
    Tap("WelcomeScreen", "Fight");
    Frames(20);
    EXPECT_FALSE(IsShown("WelcomeScreen"));
    EXPECT_FALSE(Controller().player->IsLocked());
    EXPECT_EQ(Master(), 0);
}

// Keys and a pad start the fight as a tap does; the panel shows the boss to come; a retry
// goes straight back into the fight.
TEST_F(BattleScreensTest, WelcomeTakesEnterSpaceAndThePadsAAndShowsOnlyOnce) {
    const std::pair<Key, engine::InputDevice> presses[] = {
        {Key::Enter, engine::InputDevice::Keyboard},
        {Key::Space, engine::InputDevice::Keyboard},
        {Key::Enter, engine::InputDevice::Gamepad},  // the pad's A
    };
    for (auto [key, device] : presses) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(key) << " from device " << static_cast<int>(device));
        // The flag sits in a service that outlives the scenes, so it is cleared for each key;
        // otherwise only the first round would show the panel.
        rig.world.Service<content::BattleOptions>().welcomed = false;
        Open(content::BattleOptions::Welcome::FirstBattle, 0);
        ASSERT_TRUE(IsShown("WelcomeScreen"));
        auto* preview = Find(*Find("WelcomeScreen"), "EnemyPreview")->GetComponent<engine::ui::Image>();
        EXPECT_FALSE(preview->sprite.IsEmpty()) << "the boss's picture";
        input.PressKey(key, device);
        Frames(1);
        input.ReleaseKey(key);
        // Twenty frames let the panel fade out before it is looked for.
        Frames(20);
        EXPECT_FALSE(IsShown("WelcomeScreen"));
        EXPECT_FALSE(Controller().player->IsLocked());
    }

    // The flag is not cleared this time, so the retry has to find it set by the last round and go
    // without the panel.
    Tap("MainScreen", "PauseButton");
    Frames(20);
    Tap("PauseScreen", "Retry");
    Frames(40);
    EXPECT_EQ(Find("WelcomeScreen"), nullptr) << "only the first time the first level opens";
    EXPECT_FALSE(Controller().player->IsLocked());
}

// The welcome speaks of one way of steering, the one the player plays with, and follows a change.
TEST_F(BattleScreensTest, WelcomeTellsOnlyTheWayThePlayerPlays) {
    // The texts are shared by the whole process, so they are loaded only if no test has done so
    // yet, and the language is set in any case.
    auto& texts = engine::Localization::Instance();
    if (texts.AvailableLocales().empty()) texts.LoadFolder(std::filesystem::path(RINGBOUND_LOCALE_DIR));
    texts.SelectLocale("en");
    Open(content::BattleOptions::Welcome::FirstBattle, 0);
    ASSERT_TRUE(IsShown("WelcomeScreen"));
    auto* window = Find("WelcomeScreen");
    int lines = 0;
    engine::ui::Text* controls = nullptr;
    for (auto* text : window->GetComponentsInChildren<engine::ui::Text>())
        if (text->entry.rfind("welcome_controls", 0) == 0) {
            ++lines;
            controls = text;
        }
    ASSERT_EQ(lines, 1);
    // No device has been used yet, and the battle starts out with the on-screen buttons.
    EXPECT_EQ(controls->entry, "welcome_controls_buttons");

    const std::pair<engine::InputDevice, const char*> ways[] = {
        {engine::InputDevice::Keyboard, "welcome_controls_keys"},
        {engine::InputDevice::Gamepad, "welcome_controls_pad"},
    };
    for (const auto& [device, entry] : ways) {
        // Down serves only to tell which device is in use. It must not start the fight, as the
        // panel's text is still read below.
        input.PressKey(Key::Down, device);
        Frames(1);
        input.ReleaseKey(Key::Down);
        Frames(1);
        EXPECT_EQ(controls->entry, entry);
        // A text that shows its own entry name has found no translation, so the two must differ.
        EXPECT_NE(controls->Shown(), entry) << "no text for the entry";
    }
    // A click of the mouse, off the panel's button, brings the mouse's words.
    input.TouchDown(3, {20, 20}, engine::InputDevice::Mouse);
    Frames(1);
    input.TouchUp(3);
    Frames(1);
    EXPECT_EQ(controls->entry, "welcome_controls_mouse_buttons");
    EXPECT_NE(controls->Shown(), "welcome_controls_mouse_buttons") << "no text for the entry";
}

}  // namespace

namespace {

TEST_F(BattleScreensTest, ThePauseSettingsTakeTheButtonsPlaceAndCloseOrBackBringsThemBack) {
    Open();
    Tap("MainScreen", "PauseButton");
    // Waits for the pause panel to finish coming up before its button is pressed.
    Frames(20);
    Tap("PauseScreen", "Settings");
    EXPECT_TRUE(IsShown("SettingsScreen"));
    EXPECT_FALSE(IsShown("Buttons"));
    EXPECT_EQ(TimeScale(), 0) << "the battle stays paused under its settings";

    // Music off here is music off in the menu and in the next battle.
    Tap("SettingsScreen", "Music");
    // The checks below read the mixer and not the switch, so they show that the setting really
    // reaches the sound.
    auto& mixer = rig.world.Service<engine::audio::AudioSystem>().Mixer();
    EXPECT_EQ(mixer.GetFloat(sound::AudioManager::MusicVolumeKey), sound::AudioManager::MuteVolume);

    Tap("SettingsScreen", "Close");
    EXPECT_FALSE(IsShown("SettingsScreen"));
    EXPECT_TRUE(IsShown("Buttons"));
    EXPECT_TRUE(IsShown("PauseScreen"));

    Tap("PauseScreen", "Settings");
    // The same switch pressed a second time must bring the volume back to normal. This also shows
    // that the card still works after it was closed once.
    Tap("SettingsScreen", "Music");
    EXPECT_EQ(mixer.GetFloat(sound::AudioManager::MusicVolumeKey), sound::AudioManager::NormalVolume)
        << "the card shown again still applies what is flipped";
    // Escape also closes the pause when no settings are open, so here the settings have to take
    // the key and keep it from the panel below.
    input.PressKey(Key::Escape);
    Frames(1);
    input.ReleaseKey(Key::Escape);
    Frames(1);
    EXPECT_FALSE(IsShown("SettingsScreen"));
    EXPECT_TRUE(IsShown("PauseScreen")) << "back closes the settings, not the pause";
}

}  // namespace
