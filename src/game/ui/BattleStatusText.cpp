/*
 * Writes the battle's health streams into text lines and takes keys once the fight is decided.
 * Start subscribes to the player at once and to the enemy when it is ready; either death goes to
 * ShowOutcome, which keeps the first result and stops the game. Update polls the keys against that
 * kept result.
 */
#include "game/ui/BattleStatusText.h"

#include <string>

#include "engine/Application.h"
#include "engine/World.h"
#include "game/battle/GameController.h"
#include "game/common/Health.h"
#include "game/enemy/basis/EnemyBase.h"
#include "game/enemy/common/enemiesList/EnemiesList.h"

namespace ui {

namespace {

std::string Hearts(int count) {
    std::string hearts;
    for (int i = 0; i < count; ++i) hearts += "\u2665";
    // A count of 0 or below adds nothing in the loop, and a dash stands in for the hearts.
    return hearts.empty() ? "-" : hearts;
}

}  // namespace

void BattleStatusText::Start() {
    battle::GameController* controller = gameController.Get();
    if (!controller) return;
    controller->PlayerHealth().ObserveHealth().Subscribe([this](int hitPoints) {
        if (playerText) playerText->text = "Hero " + Hearts(hitPoints);
    }).AddTo(*_subscriptions);
    controller->PlayerHealth().ObserveDeath().Subscribe([this](int) { ShowOutcome(false); }).AddTo(*_subscriptions);
    controller->WaitForEnemyInit().Subscribe([this](const engine::Ref<enemy::basis::EnemyBase>& enemy) {
        if (!enemy || !enemy->health) return;
        std::string name = enemy->Object().name;
        // Name and maximum are copied into the callback, so it need not reach back to the enemy; a
        // hit down to -2 of 10 reads 0 / 10.
        enemy->health->ObserveHealth().Subscribe([this, name, max = enemy->health->maxHealth](int hitPoints) {
            if (enemyText) enemyText->text = name + "  " + std::to_string(std::max(hitPoints, 0)) + " / " +
                                             std::to_string(max);
        }).AddTo(*_subscriptions);
        enemy->health->ObserveDeath().Subscribe([this](int) { ShowOutcome(true); }).AddTo(*_subscriptions);
    }).AddTo(*_subscriptions);
}

void BattleStatusText::ShowOutcome(bool won) {
    // If the other side falls afterwards, the text and _isWon keep the first result.
    if (_isOver) return;
    _isOver = true;
    _isWon = won;
    // Both fighters stand still once the battle is decided, as the win and defeat panels will hold them.
    if (auto* controller = gameController.Get()) controller->StopGame();
    // The game is stopped and the keys are live by now, so a missing text costs only the message.
    if (!outcomeText) return;
    if (won) {
        auto* levels = enemy::common::enemiesList::EnemiesList::Instance();
        std::string grade = levels ? enemy::common::enemiesList::ToString(levels->GetLastWinType()) : "-";
        outcomeText->text = "Victory! " + grade + "   Enter: next   R: again";
    } else {
        outcomeText->text = "Defeated   R: try again";
    }
}

void BattleStatusText::Update() {
    const engine::Input& input = GetWorld().GetInput();
    // Read before the outcome check, so Escape quits in the middle of a battle too.
    if (input.WasKeyPressed(engine::Key::Escape)) GetWorld().Service<engine::Application>().Quit();
    battle::GameController* controller = gameController.Get();
    if (!controller || !_isOver) return;
    if (input.WasKeyPressed(engine::Key::R))
        controller->Retry();
    else if (_isWon && input.WasKeyPressed(engine::Key::Enter))
        controller->NextBattle();
}

void BattleStatusText::OnDestroyed() { _subscriptions->Dispose(); }

}  // namespace ui
