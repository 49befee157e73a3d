/*
 * Passes requests to open or close a panel on to the referenced screens and skips references that
 * are not set. OnCreate sets the opening state and listens for the application's focus.
 */
#include "game/ui/screens/game/GameScreenNavigator.h"

#include "engine/Application.h"
#include "engine/World.h"
#include "game/ui/screens/base/Screen.h"

namespace ui::screens::game {

void GameScreenNavigator::OnCreate() {
    Show(mainScreen, true);
    Show(pauseScreen, false);
    // The defeat and welcome panels are not touched here and keep the state they were set up with.
    Show(winScreen, false);
    GetWorld().Service<engine::Application>().ObserveFocus().Subscribe([this](bool focused) {
        if (!focused) OnFocusLost();
    }).AddTo(*_focusDisposable);
}

void GameScreenNavigator::OnDestroyed() { _focusDisposable->Dispose(); }

void GameScreenNavigator::OnFocusLost() {
    // A pause panel that is already up needs no check, since Show returns early for a shown
    // screen.
    if (IsShown(winScreen) || IsShown(defeatScreen) || IsShown(welcomeScreen)) return;
    OpenPauseMenu(true);
}

void GameScreenNavigator::OpenPauseMenu(bool open) { Show(pauseScreen, open); }

void GameScreenNavigator::OpenWin(bool open) { Show(winScreen, open); }

void GameScreenNavigator::OpenDefeat(bool open) { Show(defeatScreen, open); }

void GameScreenNavigator::Show(const engine::Ref<base::Screen>& screen, bool show) {
    if (base::Screen* target = screen.Get()) target->Show(show);
}

// An unset reference counts as not shown, so a missing welcome panel does not block the pause.
bool GameScreenNavigator::IsShown(const engine::Ref<base::Screen>& screen) {
    base::Screen* target = screen.Get();
    return target && target->IsShown();
}

}  // namespace ui::screens::game
