#pragma once

#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/PointerHandler.h"
#include "game/ui/screens/base/Screen.h"
#include "rx/SubscriptionBag.h"

namespace engine::ui {
class Button;
class Toggle;
}  // namespace engine::ui

namespace ui::screens::settings {

// The settings: the input type (with the joystick's own settings behind a button),
// the language, music and sounds, and on a desktop the full screen. Each time it is
// shown its toggles show what is stored, without reporting anything; a toggle the
// player flips takes effect and is stored at once. Back closes the joystick
// settings or the options when they are open, and the screen otherwise (as its
// close button does).
class SettingsScreen : public engine::Cloneable<SettingsScreen, base::Screen>, public engine::ui::CancelHandler {
public:
    // On: the joystick; off: the buttons.
    engine::Ref<engine::ui::Toggle> controlToggle;
    // On: the first of the two languages offered; off: the second.
    engine::Ref<engine::ui::Toggle> languageToggle;
    engine::Ref<engine::ui::Toggle> musicToggle;
    engine::Ref<engine::ui::Toggle> soundToggle;
    // On a desktop only: the window fills the screen.
    engine::Ref<engine::ui::Toggle> fullScreenToggle;
    // Opens the joystick settings; only while the joystick is chosen.
    engine::Ref<engine::ui::Button> configureControl;
    engine::Ref<engine::SceneObject> joystickSettings;
    // Opens the options card (sound levels, flashing, contrast, text size, game speed) in the settings' place.
    engine::Ref<engine::ui::Button> optionsButton;
    engine::Ref<engine::SceneObject> options;
    // The options card's own close control, which comes back here.
    engine::Ref<engine::ui::Button> optionsClose;
    // The screen's close control, wired by the screen that shows it; back presses it.
    engine::Ref<engine::ui::Button> closeButton;
    // The screen's own content, hidden while the joystick settings are open.
    engine::Ref<engine::SceneObject> settings;

    void OnMusicEnabled(bool isEnabled);
    void OnSoundsEnabled(bool isEnabled);
    void OpenJoystickSettings(bool show);
    void OpenOptions(bool show);

    void OnCancel() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroyed() override;

private:
    void OnControlChanged(bool isJoystick);
    void OnLanguageChanged(bool isFirst);

    // The music and sound switches read the stored levels again (the options' sliders move them).
    void ShowSoundSwitches();

    bool _controlToggleStartValue = false;
    bool _showingSoundSwitches = false;
    // What the screen listens to while it is shown.
    engine::Fresh<rx::SubscriptionBag> _shownDisposable;
};

}  // namespace ui::screens::settings
