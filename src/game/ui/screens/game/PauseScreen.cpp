/*
 * Turns the pause panel's clicks and the back key into calls on the navigator, the battle
 * controller and the settings card. The hold on time and sound is driven from two sides, by the
 * component being enabled or disabled and by the panel being shown or hidden, and PauseHold
 * absorbs the repeats. Click subscriptions live in one bag from Start to OnDestroyed.
 */
#include "game/ui/screens/game/PauseScreen.h"

#include "engine/World.h"
#include "engine/ui/Button.h"
#include "game/analytics/LevelAnalytics.h"
#include "game/battle/GameController.h"
#include "game/enemy/common/enemiesList/EnemiesList.h"
#include "game/ui/screens/game/GameScreenNavigator.h"
#include "game/ui/screens/game/PauseSettingsCard.h"

namespace ui::screens::game {

namespace {

void OnClick(const engine::Ref<engine::ui::Button>& button, rx::SubscriptionBag& bag, std::function<void()> action) {
    // A button the panel lacks is passed over.
    if (auto* target = button.Get())
        target->ObserveClick().Subscribe([action = std::move(action)](rx::Unit) { action(); }).AddTo(bag);
}

}  // namespace

void PauseScreen::OnEnable() { _hold.Hold(GetWorld()); }

float PauseScreen::BattleTimeScale() const {
    auto* controller = gameController.Get();
    // With no controller to ask, time runs on at the normal pace of 1.
    return controller ? controller->BattleTimeScale() : 1;
}

// Leaving the scene under the panel also brings time and sound back, for the next scene.
void PauseScreen::OnDisable() { _hold.Release(GetWorld(), BattleTimeScale()); }

// The battle goes on from the press that hides the panel, not once it has faded.
void PauseScreen::OnShowing(bool show) {
    if (show)
        _hold.Hold(GetWorld());
    else
        _hold.Release(GetWorld(), BattleTimeScale());
}

void PauseScreen::Start() {
    OnClick(playButton, *_buttonsDisposable, [this] { OnPlay(); });
    OnClick(retryButton, *_buttonsDisposable, [this] { Retry(); });
    OnClick(exitButton, *_buttonsDisposable, [this] { OnExit(); });
    OnClick(settingsButton, *_buttonsDisposable, [this] { OnSettings(); });
}

void PauseScreen::OnDestroyed() {
    // The click handlers capture this screen, so they must not outlive it.
    _buttonsDisposable->Dispose();
    Screen::OnDestroyed();
}

// The hold is not released here: that is left to OnShowing and OnDisable.
void PauseScreen::OnPlay() {
    if (auto* target = navigator.Get()) target->OpenPauseMenu(false);
}

void PauseScreen::Retry() {
    if (auto* controller = gameController.Get()) controller->Retry();
}

void PauseScreen::OnExit() {
    // Reported before the controller exits; without an enemies list the report is skipped, but the
    // exit still happens.
    if (auto* levels = enemy::common::enemiesList::EnemiesList::Instance())
        analytics::LevelAnalytics::LevelExit(levels->GetCurrentEnemyId(), levels->GetCurrentEnemyGroupId());
    if (auto* controller = gameController.Get()) controller->Exit();
}

void PauseScreen::OnSettings() { PauseSettingsCard::Open(buttonsGroup, settingsScreen); }

void PauseScreen::CloseSettings() {
    PauseSettingsCard::Close(GetWorld(), buttonsGroup, settingsScreen, settingsButton);
}

void PauseScreen::OnCancel() {
    if (PauseSettingsCard::IsOpen(settingsScreen))
        CloseSettings();
    else
        OnPlay();
}

}  // namespace ui::screens::game
