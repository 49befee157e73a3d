#include "game/tutorial/screens/TutorialPauseScreen.h"

#include "engine/World.h"
#include "engine/ui/Button.h"
#include "game/battle/TutorialGameController.h"
#include "game/preferences/TutorialPrefs.h"
#include "game/ui/screens/game/GameScreenNavigator.h"

namespace tutorial::screens {

void TutorialPauseScreen::OnEnable() { _hold.Hold(GetWorld()); }

// Leaving the scene under the panel also brings time and sound back, for the next scene.
void TutorialPauseScreen::OnDisable() { _hold.Release(GetWorld(), 1); }

// The battle goes on from the press that hides the panel, not once it has faded.
void TutorialPauseScreen::OnShowing(bool show) {
    if (show)
        _hold.Hold(GetWorld());
    else
        _hold.Release(GetWorld(), 1);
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
