/*
 * Takes the enemy's health on arrival as the full mark, keeps the latest reported value beside it,
 * and writes their ratio to the image every update.
 */
#include "game/ui/widgets/HealthBar.h"

#include "engine/ui/Image.h"
#include "game/battle/GameController.h"

namespace ui::widgets {

void HealthBar::Start() {
    auto* controller = gameController.Get();
    if (!controller) return;
    controller->WaitForEnemyInit().Subscribe([this](const engine::Ref<enemy::basis::EnemyBase>& enemy) {
        if (!enemy || !enemy->health) return;
        _maxValue = enemy->health->HealthCount();
        _value = static_cast<float>(_maxValue);
        // The inner subscription joins the same bag as the outer one, so destroying the widget
        // ends both; their callbacks use `this`.
        enemy->health->ObserveHealth().Subscribe([this](int health) { _value = static_cast<float>(health); })
            .AddTo(*_enemyDisposable);
    }).AddTo(*_enemyDisposable);
}

// A boss that arrived with 200 and has 50 left fills 0.25; `_value` is a float, so the division
// keeps its fraction.
void HealthBar::Update() {
    // Before the boss arrives there is nothing to show.
    if (auto* image = healthImage.Get(); image && _maxValue > 0) image->fillAmount = _value / _maxValue;
}

void HealthBar::OnDestroyed() { _enemyDisposable->Dispose(); }

}  // namespace ui::widgets
