#pragma once

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "rx/SubscriptionBag.h"

namespace engine::ui {
class Button;
class Slider;
class Text;
}  // namespace engine::ui

namespace ui::screens::settings {

class ControlsCard;

// The options card behind the settings: three sound levels on sliders in steps of
// 2 dB (the bottom step is off), and buttons that step through the choices of
// reduced flashing, high-contrast bullets, text size and game speed, and a button
// that brings up the keys card in front of it. Each time it is shown it reads what
// is stored; every change is stored at once, and a new text size shows at once.
class OptionsCard : public engine::Cloneable<OptionsCard> {
public:
    static constexpr float VolumeStepInDb = 2;

    engine::Ref<engine::ui::Slider> masterSlider;
    engine::Ref<engine::ui::Slider> musicSlider;
    engine::Ref<engine::ui::Slider> soundsSlider;
    // Each level's reading beside its name: "-20 dB", or off.
    engine::Ref<engine::ui::Text> masterValue;
    engine::Ref<engine::ui::Text> musicValue;
    engine::Ref<engine::ui::Text> soundsValue;

    // A press moves on to the next choice; the button's text shows the current one.
    engine::Ref<engine::ui::Button> reducedFlashingButton;
    engine::Ref<engine::ui::Text> reducedFlashingValue;
    engine::Ref<engine::ui::Button> highContrastButton;
    engine::Ref<engine::ui::Text> highContrastValue;
    engine::Ref<engine::ui::Button> textScaleButton;
    engine::Ref<engine::ui::Text> textScaleValue;
    engine::Ref<engine::ui::Button> gameSpeedButton;
    engine::Ref<engine::ui::Text> gameSpeedValue;
    engine::Ref<engine::ui::Button> controlsButton;
    engine::Ref<ControlsCard> controls;

    // A level as a slider puts it: on the 2 dB steps of -80..0.
    static float SnappedVolume(float db);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroyed() override;

private:
    void ShowChoices();

    engine::Fresh<rx::SubscriptionBag> _shownDisposable;
};

}  // namespace ui::screens::settings
