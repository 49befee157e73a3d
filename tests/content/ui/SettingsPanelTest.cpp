/*
 * Drives the settings screen and its cards for the joystick, the options and the keys with taps
 * and key presses, and checks each choice where it lands: on the control, in the stored
 * preferences, in the audio mixer or in the analytics reports. Preferences a test wants in place
 * are written before OpenSettings, which boots the menu and shows the screen. A second fixture
 * builds on the first and loads the real text catalogues, so that switching the language can be
 * checked on the scene's localised texts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "content/ui/MenuRig.h"
#include "engine/Localization.h"
#include "engine/Preferences.h"
#include "engine/WindowSettings.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/data/InputType.h"
#include "engine/ui/Slider.h"
#include "game/preferences/GameSettings.h"
#include "game/preferences/OptionsPrefs.h"
#include "game/preferences/SettingsPrefs.h"
#include "game/sound/AudioManager.h"
#include "engine/ui/EventSystem.h"
#include "game/control/KeyBindings.h"
#include "game/ui/screens/settings/ControlsCard.h"
#include "game/ui/screens/settings/OptionsCard.h"
#include "game/ui/screens/settings/SettingsScreen.h"

namespace {

using data::InputType;
using sound::AudioManager;
using ui::screens::settings::SettingsScreen;

// Keeps the screen found in the booted menu, so one pointer serves a whole test while the screen
// is hidden and shown again. Mixer reads the volume in force and Stored the saved one; tests
// compare both, because a switch could change one and miss the other.
class SettingsPanelTest : public contenttest::MenuRig {
protected:
    SettingsPanelTest() : MenuRig("settings") {}

    void OpenSettings() {
        Start();
        settings = Find<SettingsScreen>();
        ASSERT_TRUE(settings);
        // Cleared after the boot but before the screen opens, so a report sent by the opening
        // itself is still caught by the tests.
        reports.clear();
        navigator->OpenSettings(true);
        Frames(30);  // it fades in
        ASSERT_TRUE(settings->IsShown());
    }
    float Mixer(const char* key) {
        return rig.world.Service<engine::audio::AudioSystem>().Mixer().GetFloat(key);
    }
    // A key that was never written reads as 0, which cannot be told from a stored 0.
    static float Stored(const char* key) { return engine::Preferences::Instance().GetFloat(key, 0); }
    std::vector<std::string> ReportNames() {
        std::vector<std::string> names;
        for (auto& report : reports) names.push_back(report.name);
        return names;
    }

    SettingsScreen* settings = nullptr;
};

// Setting the toggle to the stored type while opening must not pass for a choice by the player, so
// no report may follow from it.
TEST_F(SettingsPanelTest, OpenedWithTheJoystickStoredItShowsItAndReportsNothing) {
    preferences::SettingsPrefs::SetControllerType(InputType::Joystick);
    OpenSettings();
    EXPECT_TRUE(settings->controlToggle->IsOn());
    EXPECT_TRUE(settings->configureControl->interactable);
    EXPECT_TRUE(reports.empty());
}

// The toggle is on for the joystick and off for the buttons. Turning it off also makes the adjust
// button not interactable, and the tap at the end shows that it really no longer opens the
// joystick's card.
TEST_F(SettingsPanelTest, SwitchedToButtonsTheTypeIsStoredAndReportedAndTheJoystickCannotBeAdjusted) {
    preferences::SettingsPrefs::SetControllerType(InputType::Joystick);
    OpenSettings();
    Tap(settings->controlToggle->Object());
    EXPECT_FALSE(settings->controlToggle->IsOn());
    EXPECT_FALSE(settings->configureControl->interactable);
    EXPECT_EQ(preferences::SettingsPrefs::GetControllerType(), InputType::Buttons);
    ASSERT_EQ(ReportNames(), (std::vector<std::string>{"user_property"}));
    EXPECT_EQ(reports[0].parameters, (std::vector<engine::AnalyticsParameter>{{"input_type", std::string("buttons")}}));

    Tap(settings->configureControl->Object());
    EXPECT_FALSE(settings->joystickSettings->ActiveSelf());
}

TEST_F(SettingsPanelTest, MusicAndSoundsOffMuteTheMixerAndAreStoredAndOnBringBothBack) {
    OpenSettings();
    struct Case {
        engine::ui::Toggle* toggle;
        const char* key;
    };
    // Both switches go through the same round, each with its own key, and must change the mixer
    // and the store together. Turning one on again restores NormalVolume.
    for (Case c : {Case{settings->musicToggle.Get(), AudioManager::MusicVolumeKey},
                   Case{settings->soundToggle.Get(), AudioManager::SoundsVolumeKey}}) {
        SCOPED_TRACE(c.key);
        ASSERT_TRUE(c.toggle);
        EXPECT_TRUE(c.toggle->IsOn());
        Tap(c.toggle->Object());
        EXPECT_FALSE(c.toggle->IsOn());
        EXPECT_EQ(Mixer(c.key), AudioManager::MuteVolume);
        EXPECT_EQ(Stored(c.key), AudioManager::MuteVolume);
        Tap(c.toggle->Object());
        EXPECT_EQ(Mixer(c.key), AudioManager::NormalVolume);
        EXPECT_EQ(Stored(c.key), AudioManager::NormalVolume);
    }
}

TEST_F(SettingsPanelTest, TheJoystickCardTakesTheCardsPlaceUntilItsCloseOrBack) {
    preferences::SettingsPrefs::SetControllerType(InputType::Joystick);
    OpenSettings();
    engine::SceneObject& card = *settings->settings;
    engine::SceneObject& joystick = *settings->joystickSettings;
    Tap(settings->configureControl->Object());
    EXPECT_TRUE(joystick.ActiveSelf());
    EXPECT_FALSE(card.ActiveSelf());
    // Back peels off one layer at a time: the first press returns to the settings card with the
    // screen still open, and a later one closes the screen. The cards are checked right after the
    // press, while the screen is given 30 frames to fade out.
    Press(engine::Key::Escape);
    EXPECT_FALSE(joystick.ActiveSelf());
    EXPECT_TRUE(card.ActiveSelf());
    EXPECT_TRUE(settings->IsShown()) << "back closes the joystick's card first";

    Tap(settings->configureControl->Object());
    Tap(*Named(joystick, "Close"));
    EXPECT_TRUE(card.ActiveSelf());

    Press(engine::Key::Escape);
    Frames(30);
    EXPECT_FALSE(settings->Object().ActiveSelf());
    EXPECT_TRUE(navigator->mainMenuScreen->IsShown());
}

// What a reading shows, as its entry and arguments: "decibels -20", "option_off".
std::string Reading(const engine::ui::Text& text) {
    // Joins the entry and its arguments with spaces, so "percent" with the argument "90" reads
    // "percent 90". The entry stands in for the translated text, which keeps the checks free of
    // any language.
    std::string shown = text.entry;
    for (const std::string& argument : text.arguments) shown += " " + argument;
    return shown;
}

TEST_F(SettingsPanelTest, TheOptionsCardStoresEachChoiceAtOnceByTouchAndKeysAndBackReturnsToTheSettings) {
    using preferences::OptionsPrefs;
    OpenSettings();
    engine::SceneObject& card = *settings->settings;
    Tap(settings->optionsButton->Object());
    ASSERT_TRUE(settings->options->ActiveSelf());
    EXPECT_FALSE(card.ActiveSelf());
    auto* options = Find<ui::screens::settings::OptionsCard>();
    ASSERT_TRUE(options);
    EXPECT_EQ(Reading(*options->masterValue), "decibels 0");
    EXPECT_EQ(Reading(*options->gameSpeedValue), "percent 100");

    // A touch on a slider sets its level on the 2 dB steps; the master reaches the mixer under its own key.
    engine::Vec2 left = Centre(options->masterSlider->Object()) - engine::Vec2{150, 0};
    input.TouchDown(1, left);
    Frames(1);
    input.TouchUp(1);
    Frames(1);
    float master = OptionsPrefs::GetMasterVolume();
    EXPECT_LT(master, -10);
    // Snapping a level that is already on a step leaves it unchanged, so equality here shows that
    // the stored value was snapped. It is also what lets the cast to int below keep the whole
    // value.
    EXPECT_EQ(master, ui::screens::settings::OptionsCard::SnappedVolume(master));
    EXPECT_EQ(Mixer(AudioManager::MasterVolumeKey), master);
    EXPECT_EQ(Reading(*options->masterValue), "decibels " + std::to_string(static_cast<int>(master)));

    // The focus opens on the first level: the right key raises it one step.
    Press(engine::Key::Right);  // shows the focus
    // The first press merely brings up the focus, so two presses raise the level by one step: from
    // -20, say, to -18.
    Press(engine::Key::Right);
    EXPECT_EQ(OptionsPrefs::GetMasterVolume(), master + 2);

    // Each press of a choice moves to the next one, back to the first after the last.
    struct Choice {
        engine::ui::Button* button;
        engine::ui::Text* value;
        std::vector<std::string> shown;
    };
    // Each list begins with the choice after the default and ends with the default itself, so a
    // full round leaves the options as they were. The tap after the loop relies on that: from 100
    // percent it moves to 90, stored as 0.9.
    for (const Choice& c : {Choice{options->gameSpeedButton.Get(), options->gameSpeedValue.Get(), {"percent 90", "percent 80", "percent 70", "percent 100"}},
                            Choice{options->reducedFlashingButton.Get(), options->reducedFlashingValue.Get(), {"option_on", "option_off"}},
                            Choice{options->highContrastButton.Get(), options->highContrastValue.Get(), {"option_on", "option_off"}}}) {
        for (const std::string& shown : c.shown) {
            Tap(c.button->Object());
            EXPECT_EQ(Reading(*c.value), shown);
        }
    }
    Tap(options->gameSpeedButton->Object());
    EXPECT_EQ(OptionsPrefs::GetGameSpeed(), 0.9f);

    // The music slider at its bottom is the music switch off.
    options->musicSlider->SetValue(-79);
    EXPECT_EQ(Stored(AudioManager::MusicVolumeKey), AudioManager::MuteVolume);
    EXPECT_EQ(Reading(*options->musicValue), "option_off");

    Press(engine::Key::Escape);
    EXPECT_FALSE(settings->options->ActiveSelf());
    EXPECT_TRUE(card.ActiveSelf());
    EXPECT_FALSE(settings->musicToggle->IsOn()) << "the switch reads the level the slider left";
    // Raised a little by its slider, the music reads on and keeps the slider's level.
    Tap(settings->optionsButton->Object());
    // -40 lies on a step, so it is stored unchanged. It is neither MuteVolume nor the full level,
    // which shows that the switch reads on for a level in between and does not overwrite it with
    // NormalVolume when the settings card returns.
    options->musicSlider->SetValue(-40);
    Press(engine::Key::Escape);
    EXPECT_TRUE(settings->musicToggle->IsOn());
    EXPECT_EQ(Stored(AudioManager::MusicVolumeKey), -40);
    Tap(settings->optionsButton->Object());
    Tap(*Named(*settings->options, "Close"));
    EXPECT_TRUE(card.ActiveSelf());
}

TEST_F(SettingsPanelTest, TheKeysCardBindsTheNextKeyByTouchOrKeysSwapsAKeyUsedElsewhereAndResets) {
    using control::KeyAction;
    using control::KeyBindings;
    using engine::Key;
    OpenSettings();
    Tap(settings->optionsButton->Object());
    auto* options = Find<ui::screens::settings::OptionsCard>();
    ASSERT_TRUE(options && options->controls);
    Tap(options->controlsButton->Object());
    ui::screens::settings::ControlsCard& keys = *options->controls;
    ASSERT_TRUE(keys.Object().ActiveInHierarchy());
    // The numeric value of the action is the index, so the card's rows and buttons must follow the
    // order of KeyAction. The return types are spelled out because a plain lambda would return a
    // copy and not the live text.
    auto row = [&](KeyAction action) -> engine::ui::Text& { return *keys.actionKeys[static_cast<std::size_t>(action)]; };
    auto button = [&](KeyAction action) -> engine::SceneObject& {
        return keys.actionButtons[static_cast<std::size_t>(action)]->Object();
    };
    EXPECT_EQ(row(KeyAction::StepLeft).Shown(), "A, Left");
    EXPECT_EQ(row(KeyAction::Confirm).Shown(), "Enter");

    // By touch: the row waits for a key, which takes the first place and is stored at once.
    Tap(button(KeyAction::StepLeft));
    EXPECT_EQ(row(KeyAction::StepLeft).entry, "press_a_key");
    Press(Key::W);
    EXPECT_EQ(row(KeyAction::StepLeft).Shown(), "W, Left");
    // The new key replaces the first of the action's keys and leaves the second alone: A, Left
    // becomes W, Left. Load reads the bindings back from the store, so this also shows that
    // nothing has to be confirmed.
    EXPECT_EQ(KeyBindings::Load().KeysOf(KeyAction::StepLeft), (KeyBindings::Keys{Key::W, Key::Left}));

    // By keys: down two rows to pause; the Enter that starts the wait is not the key taken.
    Press(Key::Down);
    Press(Key::Down);
    Press(Key::Enter);
    EXPECT_EQ(row(KeyAction::Pause).entry, "press_a_key");
    // D was the first key of StepRight and Escape the key of Pause. Binding D to Pause swaps the
    // two, so StepRight becomes Escape, Right and no key serves two actions.
    Press(Key::D);
    EXPECT_EQ(row(KeyAction::Pause).Shown(), "D");
    EXPECT_EQ(row(KeyAction::StepRight).Shown(), "Escape, Right") << "D's old action takes pause's key";
    EXPECT_EQ(KeyBindings::Load().KeysOf(KeyAction::Pause), (KeyBindings::Keys{Key::D}));

    // Back is the pause key now, in every panel.
    Press(Key::Escape);
    // Escape now belongs to StepRight, so it must leave the card open, while D closes it.
    EXPECT_TRUE(keys.Object().ActiveSelf());
    Press(Key::D);
    EXPECT_FALSE(keys.Object().ActiveSelf());
    EXPECT_TRUE(settings->options->ActiveSelf());
    // Closing the card hands the focus back to the button that opened it, so a player on keys goes
    // on from the same place.
    EXPECT_EQ(rig.world.Service<engine::ui::EventSystem>().Selected(), options->controlsButton.Get());

    // Reset brings the default keys back, Escape with them.
    Tap(options->controlsButton->Object());
    Tap(keys.resetButton->Object());
    // Compares the stored bindings as a whole, so the reset must reach the store and undo both
    // halves of the swap and the W.
    EXPECT_EQ(KeyBindings::Load(), KeyBindings::Defaults());
    EXPECT_EQ(row(KeyAction::Pause).Shown(), "Escape");
    Press(Key::Escape);
    EXPECT_FALSE(keys.Object().ActiveSelf());
    Press(Key::Escape);
    EXPECT_FALSE(settings->options->ActiveSelf());
}

// Every showing listens anew: hiding the card must not leave its controls dead the next time.
TEST_F(SettingsPanelTest, EveryControlStillWorksAfterTheCardWasClosedAndReopened) {
    preferences::SettingsPrefs::SetControllerType(InputType::Joystick);
    OpenSettings();
    // Counts from 2 because OpenSettings was the first showing. Each turn puts back what it
    // changed, with music and sounds on and the joystick chosen, so the next turn starts from the
    // same state.
    for (int showing = 2; showing <= 3; ++showing) {
        SCOPED_TRACE(showing);
        navigator->OpenSettings(false);
        Frames(30);
        // Makes sure the screen was really switched off, since otherwise opening it would not be a
        // new showing.
        ASSERT_FALSE(settings->Object().ActiveSelf());
        navigator->OpenSettings(true);
        Frames(30);
        ASSERT_TRUE(settings->IsShown());

        Tap(settings->musicToggle->Object());
        EXPECT_EQ(Mixer(AudioManager::MusicVolumeKey), AudioManager::MuteVolume);
        EXPECT_EQ(Stored(AudioManager::MusicVolumeKey), AudioManager::MuteVolume);
        Tap(settings->musicToggle->Object());
        EXPECT_EQ(Stored(AudioManager::MusicVolumeKey), AudioManager::NormalVolume);
        Tap(settings->soundToggle->Object());
        EXPECT_EQ(Mixer(AudioManager::SoundsVolumeKey), AudioManager::MuteVolume);
        EXPECT_EQ(Stored(AudioManager::SoundsVolumeKey), AudioManager::MuteVolume);
        Tap(settings->soundToggle->Object());
        EXPECT_EQ(Mixer(AudioManager::SoundsVolumeKey), AudioManager::NormalVolume);

        Tap(settings->configureControl->Object());
        EXPECT_TRUE(settings->joystickSettings->ActiveSelf()) << "Adjust the joystick opens its card";
        Press(engine::Key::Escape);
        ASSERT_FALSE(settings->joystickSettings->ActiveSelf());

        reports.clear();
        Tap(settings->controlToggle->Object());
        EXPECT_EQ(preferences::SettingsPrefs::GetControllerType(), InputType::Buttons);
        EXPECT_EQ(ReportNames(), (std::vector<std::string>{"user_property"}));
        // Back to the joystick, without which the adjust button could not be pressed in the next
        // turn. The report this sends is dropped by the clear there.
        Tap(settings->controlToggle->Object());
        EXPECT_EQ(preferences::SettingsPrefs::GetControllerType(), InputType::Joystick);
    }
}

TEST_F(SettingsPanelTest, TheFullScreenToggleIsTheWindowsOnADesktop) {
    OpenSettings();
    // Without a window the toggle must not exist at all, so the test ends here before using it.
    if (!engine::WindowSettings::HasWindow) {
        EXPECT_FALSE(settings->fullScreenToggle) << "a phone has no window to fill the screen with";
        return;
    }
    auto& window = rig.world.Service<engine::WindowSettings>();
    ASSERT_TRUE(settings->fullScreenToggle);
    EXPECT_FALSE(settings->fullScreenToggle->IsOn());
    Tap(settings->fullScreenToggle->Object());
    EXPECT_TRUE(window.IsFullscreen());
    EXPECT_EQ(engine::Preferences::Instance().GetInt(engine::WindowSettings::FullscreenKey), 1);
    // The mode is changed behind the toggle's back, which must follow it at once: no frame is run
    // before the check.
    window.SetFullscreen(false);  // F11
    EXPECT_FALSE(settings->fullScreenToggle->IsOn());
}

// The real catalogues, English first; put away again afterwards.
class LanguageTest : public SettingsPanelTest {
protected:
    void SetUp() override {
        auto& texts = engine::Localization::Instance();
        // Emptied first so that nothing loaded earlier mixes with the two catalogues counted
        // below. English is selected before a test boots the menu, so the scene comes up in it.
        texts.Clear();
        ASSERT_EQ(texts.LoadFolder(std::filesystem::path(RINGBOUND_LOCALE_DIR)), 2);
        texts.SelectLocale("en");
    }
    // The texts are one shared instance for the whole process, so catalogues left loaded would
    // change what texts show in tests that run later.
    void TearDown() override { engine::Localization::Instance().Clear(); }

    // What every localised text of the scene shows now, shown or hidden: the menu, the board, the settings.
    std::map<engine::ui::Text*, std::string> Shown() {
        // Keyed by the text object, so that two snapshots of the same scene can be compared text
        // by text. Texts without an entry are left out, because the language does not touch them.
        std::map<engine::ui::Text*, std::string> shown;
        for (engine::ui::Text* text : FindAll<engine::ui::Text>())
            if (!text->entry.empty()) shown[text] = text->Shown();
        return shown;
    }
};

TEST_F(LanguageTest, TheLanguageToggleSwitchesEveryTextAtOnceAndIsStored) {
    OpenSettings();
    auto& texts = engine::Localization::Instance();
    EXPECT_TRUE(settings->languageToggle->IsOn()) << "on is the first language offered";
    auto english = Shown();

    Tap(settings->languageToggle->Object());
    EXPECT_EQ(texts.SelectedLocale().code, "de");
    // The stored number is the language's place in the order offered: 0 for English, 1 for German.
    // The toggle is on for the first and off for the second.
    EXPECT_EQ(engine::Preferences::Instance().GetInt(preferences::GameSettings::CurrentLanguageKey), 1);
    int switched = 0;
    for (auto& [text, shown] : Shown()) {
        const std::string* en = texts.FindText("en", text->table, text->entry);
        const std::string* de = texts.FindText("de", text->table, text->entry);
        // Each entry used in the scene must exist in both catalogues, so a missing translation
        // fails here by name instead of looking like a text that did not switch.
        ASSERT_TRUE(en && de) << text->table << "/" << text->entry;
        if (*en == *de) continue;  // "Joystick" is the same word in both
        EXPECT_NE(shown, english[text]) << text->table << "/" << text->entry << " still reads " << shown;
        ++switched;
    }
    // Guards the loop itself: with no texts found, or with nearly all of them the same in both
    // languages, it would pass without having checked much.
    EXPECT_GT(switched, 30) << "the menu, the board's chapters and bosses, and the settings";

    Tap(settings->languageToggle->Object());
    EXPECT_EQ(texts.SelectedLocale().code, "en");
    EXPECT_EQ(engine::Preferences::Instance().GetInt(preferences::GameSettings::CurrentLanguageKey), 0);
    // Compares the whole snapshot, so switching back must restore each text exactly, including the
    // ones that read the same in both languages.
    EXPECT_EQ(Shown(), english);
}

}  // namespace
