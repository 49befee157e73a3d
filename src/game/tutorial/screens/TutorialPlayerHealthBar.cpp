/*
 * Keeps the latest hit points from the controller's health stream and turns them into visible
 * hearts on each update.
 */
#include "game/tutorial/screens/TutorialPlayerHealthBar.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/battle/TutorialGameController.h"

namespace tutorial::screens {

void TutorialPlayerHealthBar::Start() {
    if (auto* controller = gameController.Get(); controller && controller->player)
        controller->PlayerHealth().ObserveHealth().Subscribe([this](int health) { _value = health; })
            .AddTo(*_healthDisposable);
}

void TutorialPlayerHealthBar::Update() {
    // The smaller count bounds the loop: with three hearts and 2 hit points, hearts 0 and 1 show
    // and heart 2 is off.
    int count = std::min<int>(MaxValue, static_cast<int>(hearts.size()));
    for (int i = 0; i < count; ++i)
        if (auto* heart = hearts[i].Get()) heart->Object().SetActive(i < _value);
}

}  // namespace tutorial::screens
