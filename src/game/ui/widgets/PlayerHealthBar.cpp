/*
 * Keeps the last health value the controller reported and applies it every update by switching the
 * heart objects on or off.
 */
#include "game/ui/widgets/PlayerHealthBar.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/battle/GameController.h"

namespace ui::widgets {

void PlayerHealthBar::Start() {
    if (auto* controller = gameController.Get())
        controller->PlayerHealth().ObserveHealth().Subscribe([this](int health) { _value = health; })
            .AddTo(*_healthDisposable);
}

void PlayerHealthBar::Update() {
    // Bounded by both the constant and the list, so a shorter list is not overrun and hearts past
    // the third are left alone. At 2 health, hearts 0 and 1 show and heart 2 is hidden.
    int count = std::min<int>(MaxValue, static_cast<int>(hearts.size()));
    for (int i = 0; i < count; ++i)
        if (auto* heart = hearts[i].Get()) heart->Object().SetActive(i < _value);
}

void PlayerHealthBar::OnDestroyed() { _healthDisposable->Dispose(); }

}  // namespace ui::widgets
