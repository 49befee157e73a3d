/*
 * Freezes the tutorial while the panel's object is active: OnEnable and OnDisable are a pair over
 * the master volume and the clock's scale. The buttons touch neither; play asks the navigator to
 * hide the panel, and sound and time come back once the object goes inactive.
 */
#include "game/tutorial/screens/TutorialPauseScreen.h"

#include "engine/World.h"
#include "engine/ui/Button.h"
#include "game/battle/TutorialGameController.h"
#include "game/preferences/TutorialPrefs.h"
#include "game/sound/AudioManager.h"
#include "game/ui/screens/game/GameScreenNavigator.h"

namespace tutorial::screens {

namespace {

void SetMasterVolume(float volume) {
    if (auto* audio = sound::AudioManager::Instance()) audio->SetMasterVolume(volume);
}

}  // namespace

void TutorialPauseScreen::OnEnable() {
    SetMasterVolume(sound::AudioManager::MuteVolume);
    GetWorld().GetClock().SetTimeScale(0);
}

void TutorialPauseScreen::OnDisable() {
    SetMasterVolume(sound::AudioManager::NormalVolume);
    // Sets 1 outright rather than a scale remembered from OnEnable.
    GetWorld().GetClock().SetTimeScale(1);
}

void TutorialPauseScreen::Start() {
    if (auto* button = playButton.Get())
        button->ObserveClick().Subscribe([this](rx::Unit) { OnPlay(); }).AddTo(*_buttonsDisposable);
    if (auto* button = exitButton.Get())
        button->ObserveClick().Subscribe([this](rx::Unit) { OnExit(); }).AddTo(*_buttonsDisposable);
}

void TutorialPauseScreen::OnDestroyed() {
    _buttonsDisposable->Dispose();
    Screen::OnDestroyed();
}

void TutorialPauseScreen::OnPlay() {
    if (auto* target = navigator.Get()) target->OpenPauseMenu(false);
}

void TutorialPauseScreen::OnExit() {
    // Stored outside the controller check, so the tutorial counts as done even when there is no
    // controller to exit through.
    preferences::TutorialPrefs::SetTutorialCompleted();
    if (auto* controller = gameController.Get()) controller->Exit();
}

}  // namespace tutorial::screens
