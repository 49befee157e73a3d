/*
 * Turns a pause click and the enemy's death into calls on the navigator. Start waits for the
 * controller to deliver the enemy and subscribes to its death inside that callback; every
 * subscription lands in one bag, which OnDestroyed disposes.
 */
#include "game/tutorial/screens/TutorialMainScreen.h"

#include "engine/ui/Button.h"
#include "game/battle/TutorialGameController.h"
#include "game/ui/screens/game/GameScreenNavigator.h"

namespace tutorial::screens {

void TutorialMainScreen::Start() {
    if (auto* controller = gameController.Get())
        controller->WaitForEnemyInit().Subscribe([this](const engine::Ref<enemy::basis::EnemyBase>& boss) {
            // Without an enemy or its health no death is watched, so this screen would not open
            // the win panel.
            if (!boss || !boss->health) return;
            boss->health->ObserveDeath().Subscribe([this](int) { OnEnemyDied(); }).AddTo(*_healthDisposable);
        }).AddTo(*_healthDisposable);
    if (auto* button = pauseButton.Get())
        button->ObserveClick().Subscribe([this](rx::Unit) { OnPause(); }).AddTo(*_healthDisposable);
}

void TutorialMainScreen::OnDestroyed() {
    // The callbacks hold this, so they are dropped before the base class finishes.
    _healthDisposable->Dispose();
    Screen::OnDestroyed();
}

void TutorialMainScreen::OnPause() {
    if (auto* target = navigator.Get()) target->OpenPauseMenu(true);
}

void TutorialMainScreen::OnEnemyDied() {
    // Every later value at or below 0 is the same fall.
    if (_isDecided) return;
    _isDecided = true;
    if (auto* target = navigator.Get()) target->OpenWin(true);
}

}  // namespace tutorial::screens
