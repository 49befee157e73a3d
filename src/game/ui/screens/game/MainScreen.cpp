/*
 * Connects the battle's events to the navigator's panels and to analytics. Start reports the
 * level, then subscribes to both deaths and the pause button, the enemy's death only once the
 * controller delivers the enemy. Both death handlers share _isDecided: whichever runs first picks
 * the panel, and the other returns.
 */
#include "game/ui/screens/game/MainScreen.h"

#include "engine/ui/Button.h"
#include "game/analytics/LevelAnalytics.h"
#include "game/battle/GameController.h"
#include "game/enemy/common/enemiesList/EnemiesList.h"
#include "game/ui/screens/game/GameScreenNavigator.h"

namespace ui::screens::game {

namespace {

using enemy::common::enemiesList::EnemiesList;

}  // namespace

void MainScreen::Start() {
    if (auto* levels = EnemiesList::Instance())
        analytics::LevelAnalytics::LevelStarted(levels->GetCurrentEnemyId(), levels->GetCurrentEnemyGroupId());
    if (auto* controller = gameController.Get()) {
        controller->WaitForEnemyInit().Subscribe([this](const engine::Ref<enemy::basis::EnemyBase>& enemy) {
            // Without enemy health this screen never opens the win panel; the player's death is
            // subscribed separately and still counts.
            if (!enemy || !enemy->health) return;
            enemy->health->ObserveDeath().Subscribe([this](int) { OnEnemyDied(); }).AddTo(*_healthDisposable);
        }).AddTo(*_healthDisposable);
        controller->PlayerHealth().ObserveDeath().Subscribe([this](int) { OnPlayerDied(); }).AddTo(*_healthDisposable);
    }
    // The click shares the bag with the deaths, so one Dispose ends them all.
    if (auto* button = pauseButton.Get())
        button->ObserveClick().Subscribe([this](rx::Unit) { OnPause(); }).AddTo(*_healthDisposable);
}

void MainScreen::OnDestroyed() {
    _healthDisposable->Dispose();
    Screen::OnDestroyed();
}

void MainScreen::OnPause() {
    if (auto* target = navigator.Get()) target->OpenPauseMenu(true);
}

void MainScreen::OnEnemyDied() {
    if (_isDecided) return;
    _isDecided = true;
    if (auto* target = navigator.Get()) target->OpenWin(true);
}

void MainScreen::OnPlayerDied() {
    if (_isDecided) return;
    _isDecided = true;
    // Reported only past the flag, so a player who dies just after the enemy sends no lost event.
    if (auto* levels = EnemiesList::Instance())
        analytics::LevelAnalytics::LevelLost(levels->GetCurrentEnemyId(), levels->GetCurrentEnemyGroupId());
    if (auto* target = navigator.Get()) target->OpenDefeat(true);
}

}  // namespace ui::screens::game
