/*
 * Ties the options card's controls to the stored preferences and the audio manager. OnEnable puts
 * the current levels on the sliders through BindVolume and wires the buttons through OnPress. A
 * choice button writes to OptionsPrefs and then calls ShowChoices, which reads the values back, so
 * the texts show what the preferences hold. The subscriptions last for one showing: OnDisable
 * clears them and the next OnEnable makes them again from the values of that moment.
 */
#include "game/ui/screens/settings/OptionsCard.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextScale.h"
#include "game/preferences/OptionsPrefs.h"
#include "game/ui/MenuTable.h"
#include "game/ui/screens/settings/ControlsCard.h"
#include "game/sound/AudioManager.h"

namespace ui::screens::settings {

namespace {

using preferences::OptionsPrefs;
using sound::AudioManager;

void ShowVolume(const engine::Ref<engine::ui::Text>& label, float db) {
    engine::ui::Text* text = label.Get();
    if (!text) return;
    // The muting level and anything under it read as off; other levels are rounded to a whole
    // number, so -19.6 is shown as -20.
    if (db <= AudioManager::MuteVolume)
        text->Localised(MenuTable, "option_off");
    else
        text->Localised(MenuTable, "decibels", {std::to_string(static_cast<int>(std::lround(db)))});
}

void ShowSwitch(const engine::Ref<engine::ui::Text>& label, bool isOn) {
    if (auto* text = label.Get()) text->Localised(MenuTable, isOn ? "option_on" : "option_off");
}

// The share is a fraction of one: 1.25 reads as 125. It is rounded rather than cut, since a float
// product can land just under the whole number.
void ShowPercent(const engine::Ref<engine::ui::Text>& label, float share) {
    if (auto* text = label.Get()) text->Localised(MenuTable, "percent", {std::to_string(std::lround(share * 100))});
}

// The choice after `current` among `choices`, the first again after the last.
float NextChoice(std::span<const float> choices, float current) {
    // The match is exact, and a value that isn't among the choices leads to the first. With 1,
    // 1.25 and 1.5, the choice after 1.25 is 1.5, and after 1.5 or 1.1 it is 1. The iterator is
    // moved on only once it is known not to be the end. The choices must not be empty, as front()
    // is read.
    auto found = std::find(choices.begin(), choices.end(), current);
    if (found == choices.end() || ++found == choices.end()) return choices.front();
    return *found;
}

void OnPress(const engine::Ref<engine::ui::Button>& button, rx::SubscriptionBag& bag, std::function<void()> action) {
    if (auto* target = button.Get())
        target->ObserveClick().Subscribe([action = std::move(action)](rx::Unit) { action(); }).AddTo(bag);
}

// Puts the slider at the level, and from then on hands each new step of it to `store`.
void BindVolume(const engine::Ref<engine::ui::Slider>& slider, const engine::Ref<engine::ui::Text>& value, float db,
                rx::SubscriptionBag& bag, std::function<void(float)> store) {
    // The reading doesn't depend on the slider, so it is drawn before the slider is looked for.
    ShowVolume(value, db);
    engine::ui::Slider* target = slider.Get();
    if (!target) return;
    target->minValue = OptionsPrefs::MinVolume;
    target->maxValue = OptionsPrefs::MaxVolume;
    // The key step is a share of the slider's range, not decibels: 2 dB over -80..0 is 2 / 80 =
    // 0.025.
    target->keyStep = OptionsCard::VolumeStepInDb / (OptionsPrefs::MaxVolume - OptionsPrefs::MinVolume);
    // Set silently and before the subscription, so that showing the card stores nothing.
    target->SetValueWithoutNotify(OptionsCard::SnappedVolume(db));
    target->ObserveValueChanged().Subscribe([slider, value, store = std::move(store)](float raw) {
        // A drag to -21.3 becomes -22: the slider is moved there silently, or it would call this
        // handler again, and the same snapped value is stored and shown. The slider is looked up
        // through its reference at each change, as it may be gone by then.
        float snapped = OptionsCard::SnappedVolume(raw);
        if (auto* shown = slider.Get(); shown && shown->Value() != snapped) shown->SetValueWithoutNotify(snapped);
        store(snapped);
        ShowVolume(value, snapped);
    }).AddTo(bag);
}

}  // namespace

float OptionsCard::SnappedVolume(float db) {
    // Not-a-number would come through the rounding and the clamp unchanged, so it is caught first.
    // Infinity of either sign gives the top level too.
    if (!std::isfinite(db)) return OptionsPrefs::MaxVolume;
    // Halves round away from zero: -33 / 2 is -16.5, which becomes -17 and so -34. The clamp comes
    // last because a step can lie outside the range: 3 becomes 4 and is brought back to 0.
    float stepped = std::round(db / VolumeStepInDb) * VolumeStepInDb;
    return std::clamp(stepped, OptionsPrefs::MinVolume, OptionsPrefs::MaxVolume);
}

void OptionsCard::OnEnable() {
    rx::SubscriptionBag& bag = *_shownDisposable;
    if (auto* audio = AudioManager::Instance()) {
        // The handlers keep a reference and test it at each change, so a manager that has gone is
        // not called. Without a manager here, the sliders are left unbound.
        engine::Ref<AudioManager> manager = *audio;
        BindVolume(masterSlider, masterValue, audio->PlayerMasterVolume(), bag, [manager](float db) {
            if (manager) manager->SetPlayerMasterVolume(db);
        });
        BindVolume(musicSlider, musicValue, audio->MusicVolume(), bag, [manager](float db) {
            if (manager) manager->SetMusicVolume(db);
        });
        BindVolume(soundsSlider, soundsValue, audio->SoundsVolume(), bag, [manager](float db) {
            if (manager) manager->SetSoundsVolume(db);
        });
    }
    OnPress(reducedFlashingButton, bag, [this] {
        OptionsPrefs::SetReducedFlashing(!OptionsPrefs::IsReducedFlashing());
        ShowChoices();
    });
    OnPress(highContrastButton, bag, [this] {
        OptionsPrefs::SetHighContrastBullets(!OptionsPrefs::IsHighContrastBullets());
        ShowChoices();
    });
    OnPress(textScaleButton, bag, [this] {
        OptionsPrefs::SetTextScale(NextChoice(OptionsPrefs::TextScales, OptionsPrefs::GetTextScale()));
        // Taken from the preferences after storing, so the interface's factor and the label below
        // come from the same value.
        GetWorld().Service<engine::ui::TextScale>().factor = OptionsPrefs::GetTextScale();
        ShowChoices();
    });
    OnPress(gameSpeedButton, bag, [this] {
        OptionsPrefs::SetGameSpeed(NextChoice(OptionsPrefs::GameSpeeds, OptionsPrefs::GetGameSpeed()));
        ShowChoices();
    });
    OnPress(controlsButton, bag, [this] {
        if (auto* card = controls.Get()) card->Open(true);
    });
    ShowChoices();
}

void OptionsCard::ShowChoices() {
    ShowSwitch(reducedFlashingValue, OptionsPrefs::IsReducedFlashing());
    ShowSwitch(highContrastValue, OptionsPrefs::IsHighContrastBullets());
    ShowPercent(textScaleValue, OptionsPrefs::GetTextScale());
    ShowPercent(gameSpeedValue, OptionsPrefs::GetGameSpeed());
}

// The keys card is switched off directly, not with its Open(false), which would move the focus to
// its opener while this card is going away.
void OptionsCard::OnDisable() {
    // The keys card lives on the options card: closed with it, it opens closed the next time.
    if (auto* card = controls.Get()) card->Object().SetActive(false);
    _shownDisposable->Clear();
}

void OptionsCard::OnDestroyed() { _shownDisposable->Dispose(); }

}  // namespace ui::screens::settings
