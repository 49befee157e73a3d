/*
 * Halves the master sound and locks the opponents while the screen is enabled, and undoes both
 * when it is disabled. OK and back both end in OnExit, which only hides the screen and leaves the
 * undoing to OnDisable.
 */
#include "game/ui/screens/game/WelcomeScreen.h"

#include "engine/ui/Button.h"
#include "game/battle/GameController.h"
#include "game/sound/AudioManager.h"

namespace ui::screens::game {

void WelcomeScreen::OnEnable() {
    if (auto* audio = sound::AudioManager::Instance()) audio->MuteMasterByHalf();
    if (auto* controller = gameController.Get()) controller->LockOpponents(true);
}

void WelcomeScreen::OnDisable() {
    if (auto* audio = sound::AudioManager::Instance()) audio->ResetMasterVolume();
    if (auto* controller = gameController.Get()) controller->LockOpponents(false);
}

void WelcomeScreen::Start() {
    if (auto* button = okButton.Get())
        button->ObserveClick().Subscribe([this](rx::Unit) { OnExit(); }).AddTo(*_buttonDisposable);
}

void WelcomeScreen::OnDestroyed() {
    // The click handler captures this, so its subscription must not outlive the screen.
    _buttonDisposable->Dispose();
    Screen::OnDestroyed();
}

void WelcomeScreen::OnExit() { Show(false); }

}  // namespace ui::screens::game
