/*
 * Takes the enemy's health as the full value once the enemy is ready, then stores each later
 * health for Update to draw.
 */
#include "game/tutorial/screens/TutorialHealthBar.h"

#include "engine/ui/Image.h"
#include "game/battle/TutorialGameController.h"

namespace tutorial::screens {

void TutorialHealthBar::Start() {
    auto* controller = gameController.Get();
    if (!controller) return;
    controller->WaitForEnemyInit().Subscribe([this](const engine::Ref<enemy::basis::EnemyBase>& boss) {
        if (!boss || !boss->health) return;
        _maxValue = boss->health->HealthCount();
        boss->health->ObserveHealth().Subscribe([this](int health) { _value = static_cast<float>(health); })
            .AddTo(*_enemyDisposable);
    }).AddTo(*_enemyDisposable);
}

void TutorialHealthBar::Update() {
    // With 10 left of 40 the fill is 0.25. The check on `_maxValue` prevents a division by zero.
    if (auto* image = healthImage.Get(); image && _maxValue > 0) image->fillAmount = _value / _maxValue;
}

}  // namespace tutorial::screens
