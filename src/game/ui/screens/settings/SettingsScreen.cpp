/*
 * Runs the settings panel and the two cards that take its place, joystick settings and options.
 * OnEnable closes both cards, sets the switches to the current state and subscribes to them; from
 * then on a change goes to its handler, which passes it to the input watcher, the localization,
 * the audio manager or the window settings. On the way back from the options the sound switches
 * are redrawn under _showingSoundSwitches, so that the redraw isn't taken for the player's own
 * change. Hiding the screen clears the subscriptions, and the next showing makes them anew.
 */
#include "game/ui/screens/settings/SettingsScreen.h"

#include "engine/Localization.h"
#include "engine/World.h"
#include "engine/WindowSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Toggle.h"
#include "game/control/InputTypeWatcher.h"
#include "game/preferences/GameSettings.h"
#include "game/sound/AudioManager.h"

namespace ui::screens::settings {

namespace {

using data::InputType;
using sound::AudioManager;

// A toggle that isn't set is skipped, so a layout may leave out a switch.
template <class Handler>
void Listen(const engine::Ref<engine::ui::Toggle>& toggle, rx::SubscriptionBag& bag, Handler handler) {
    if (auto* target = toggle.Get()) target->ObserveValueChanged().Subscribe(std::move(handler)).AddTo(bag);
}

}  // namespace

void SettingsScreen::OnEnable() {
    // The joystick settings and the options stay behind their buttons until one is pressed.
    OpenJoystickSettings(false);
    // Both cards are closed before the focus is set below: closing one that was still up sends the
    // focus to the button that opened it, and the first control has to win.
    OpenOptions(false);
    // Shown inside another panel it is not Show()n, so it takes the focus itself.
    if (auto* first = firstSelected.Get()) GetWorld().Service<engine::ui::EventSystem>().SetSelected(first);
    rx::SubscriptionBag& bag = *_shownDisposable;

    auto* watcher = control::InputTypeWatcher::Instance();
    // Without a watcher the switch starts off, which stands for the buttons. The joystick's
    // configure button can be used only while the switch is on.
    _controlToggleStartValue = watcher && watcher->GetCurrentControllerType() == InputType::Joystick;
    if (auto* toggle = controlToggle.Get()) toggle->SetIsOnWithoutNotify(_controlToggleStartValue);
    if (auto* button = configureControl.Get()) button->interactable = _controlToggleStartValue;
    Listen(controlToggle, bag, [this](bool isJoystick) { OnControlChanged(isJoystick); });
    if (auto* button = configureControl.Get())
        button->ObserveClick().Subscribe([this](rx::Unit) { OpenJoystickSettings(true); }).AddTo(bag);
    if (auto* button = optionsButton.Get())
        button->ObserveClick().Subscribe([this](rx::Unit) { OpenOptions(true); }).AddTo(bag);
    if (auto* button = optionsClose.Get())
        button->ObserveClick().Subscribe([this](rx::Unit) { OpenOptions(false); }).AddTo(bag);

    // On means the locale with sort order 0, while OnLanguageChanged selects index 0 for on. The
    // two agree as long as that locale is the first in the list.
    if (auto* toggle = languageToggle.Get())
        toggle->SetIsOnWithoutNotify(engine::Localization::Instance().SelectedLocale().sortOrder == 0);
    Listen(languageToggle, bag, [this](bool isFirst) { OnLanguageChanged(isFirst); });

    // SetIsOn tells its listeners, so it has to come before the two Listen calls below; after
    // them, merely showing the state would reach the audio manager as a change. A switch is on for
    // a level above MuteVolume and off at that level itself.
    if (auto* audio = AudioManager::Instance()) {
        if (auto* toggle = musicToggle.Get()) toggle->SetIsOn(audio->MusicVolume() > AudioManager::MuteVolume);
        if (auto* toggle = soundToggle.Get()) toggle->SetIsOn(audio->SoundsVolume() > AudioManager::MuteVolume);
    }
    Listen(musicToggle, bag, [this](bool isEnabled) { OnMusicEnabled(isEnabled); });
    Listen(soundToggle, bag, [this](bool isEnabled) { OnSoundsEnabled(isEnabled); });

    if (auto* toggle = fullScreenToggle.Get()) {
        auto& windowSettings = GetWorld().Service<engine::WindowSettings>();
        toggle->SetIsOnWithoutNotify(windowSettings.IsFullscreen());
        // F11 changes it too while the screen is up; the toggle redraws, and setting the same again does nothing.
        windowSettings.ObserveFullscreen().Subscribe([toggle = fullScreenToggle](bool on) {
            if (auto* shown = toggle.Get()) shown->SetIsOn(on);
        }).AddTo(bag);
        // The same service is both listened to and written to, so a change from either side ends
        // with the toggle and the window in the same state.
        Listen(fullScreenToggle, bag, [&windowSettings](bool on) { windowSettings.SetFullscreen(on); });
    }
}

// Hidden, it stops listening but keeps its bag open for the next showing; only its end closes the bag.
void SettingsScreen::OnDisable() { _shownDisposable->Clear(); }

// The screen's own handlers are let go before the base class tears down, and the disposed bag is
// not meant for another showing.
void SettingsScreen::OnDestroyed() {
    _shownDisposable->Dispose();
    Screen::OnDestroyed();
}

void SettingsScreen::OnControlChanged(bool isJoystick) {
    if (auto* button = configureControl.Get()) button->interactable = isJoystick;
    if (auto* watcher = control::InputTypeWatcher::Instance())
        watcher->SetCurrentControllerType(isJoystick ? InputType::Joystick : InputType::Buttons);
}

void SettingsScreen::OnLanguageChanged(bool isFirst) {
    // The switch covers the first two locales: on is index 0, off is index 1. With one locale, 1
    // >= 1 returns before anything is selected or stored.
    int index = isFirst ? 0 : 1;
    auto& texts = engine::Localization::Instance();
    // With a single language there is nothing to switch to.
    if (index >= static_cast<int>(texts.AvailableLocales().size())) return;
    texts.SelectLocale(index);
    preferences::GameSettings::SetLanguageId(index);
}

void SettingsScreen::OnMusicEnabled(bool isEnabled) {
    // The flag is up only while ShowSoundSwitches redraws. Without this test the redraw would call
    // SetMusicEnabled and could disturb the level set on the slider.
    if (_showingSoundSwitches) return;
    if (auto* audio = AudioManager::Instance()) audio->SetMusicEnabled(isEnabled);
}

void SettingsScreen::OnSoundsEnabled(bool isEnabled) {
    // The same guard as for the music, since both switches are redrawn together.
    if (_showingSoundSwitches) return;
    if (auto* audio = AudioManager::Instance()) audio->SetSoundsEnabled(isEnabled);
}

void SettingsScreen::OpenJoystickSettings(bool show) {
    engine::SceneObject* panel = joystickSettings.Get();
    // Taken before the panel changes, so that closing a panel that wasn't up, as OnEnable normally
    // does, leaves the focus alone.
    bool wasShown = panel && panel->ActiveSelf();
    if (auto* content = settings.Get()) content->SetActive(!show);
    if (panel) panel->SetActive(show);
    // The focus goes with the card that comes up: the first slider, or back to the button that opened it.
    auto& events = GetWorld().Service<engine::ui::EventSystem>();
    if (show && panel) {
        if (auto* first = panel->GetComponentInChildren<engine::ui::Selectable>()) events.SetSelected(first);
    } else if (wasShown) {
        if (auto* button = configureControl.Get()) events.SetSelected(button);
    }
}

void SettingsScreen::OpenOptions(bool show) {
    engine::SceneObject* card = options.Get();
    // Without an options card nothing is touched, so the main content isn't hidden with nothing to
    // take its place.
    if (!card) return;
    bool wasShown = card->ActiveSelf();
    if (auto* content = settings.Get()) content->SetActive(!show);
    card->SetActive(show);
    auto& events = GetWorld().Service<engine::ui::EventSystem>();
    if (show) {
        if (auto* first = card->GetComponentInChildren<engine::ui::Selectable>()) events.SetSelected(first);
    } else if (wasShown) {
        // The sliders may have muted a sound or brought it back. If the music was taken down to
        // the muting level, its switch has to be off when the main content returns.
        ShowSoundSwitches();
        if (auto* button = optionsButton.Get()) events.SetSelected(button);
    }
}

void SettingsScreen::ShowSoundSwitches() {
    auto* audio = AudioManager::Instance();
    if (!audio) return;
    // The switches redraw, but what they show is stored already: the level a slider left stays.
    _showingSoundSwitches = true;
    // The switches are subscribed by now, so SetIsOn can reach OnMusicEnabled and OnSoundsEnabled.
    // Both return at once while the flag is up, which is why it must enclose the two calls and be
    // lowered right after them.
    if (auto* toggle = musicToggle.Get()) toggle->SetIsOn(audio->MusicVolume() > AudioManager::MuteVolume);
    if (auto* toggle = soundToggle.Get()) toggle->SetIsOn(audio->SoundsVolume() > AudioManager::MuteVolume);
    _showingSoundSwitches = false;
}

// Back undoes one layer at a time: an open options card is closed first, then open joystick
// settings, and only with neither up is the close button submitted. Going through that button
// means back does whatever is attached to it, with no second way of closing to keep in step.
void SettingsScreen::OnCancel() {
    if (engine::SceneObject* card = options.Get(); card && card->ActiveSelf()) {
        OpenOptions(false);
        return;
    }
    engine::SceneObject* panel = joystickSettings.Get();
    if (panel && panel->ActiveSelf()) {
        OpenJoystickSettings(false);
        return;
    }
    if (auto* close = closeButton.Get()) close->OnSubmit();
}

}  // namespace ui::screens::settings
