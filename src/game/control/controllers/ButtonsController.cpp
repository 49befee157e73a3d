/*
 * Turns touches into presses of two on-screen buttons, whose click listeners ask the player to
 * step. Update passes the start and end of each touch to OnPressed and OnUnpressed, which keep the
 * fingers in order of arrival. A finger's half is fixed when it goes down, so sliding across the
 * middle does not change sides.
 */
#include "game/control/controllers/ButtonsController.h"

#include <algorithm>

#include "engine/Screen.h"
#include "game/control/controllers/ControllerTouches.h"

namespace control::controllers {

ButtonsController::Area ButtonsController::GetArea(engine::Vec2 touch) {
    return touch.x > engine::Screen::Current().Width() * 0.5f ? Area::Right : Area::Left;
}

void ButtonsController::Start() {
    // The listeners capture a copy of this reference instead of the controller, and test it at
    // each click.
    engine::Ref<player::Player> player = controllablePlayer;
    if (toLeftButton) toLeftButton->SetOnClickListener([player] {
            if (player) player->GoLeft();
        });
    if (toRightButton) toRightButton->SetOnClickListener([player] {
            if (player) player->GoRight();
        });
}

void ButtonsController::Update() {
    for (const engine::Touch& touch : ControllerTouches::Current()) {
        if (touch.phase == engine::TouchPhase::Began) OnPressed(GetArea(touch.position), touch.fingerId);
        if (touch.phase == engine::TouchPhase::Ended) OnUnpressed(touch.fingerId);
    }
}

void ButtonsController::OnDisable() {
    for (const ButtonQueueItem& item : _pressedFingers) SetButtonState(item.area, false);
    _pressedFingers.clear();
}

void ButtonsController::SetButtonState(Area area, bool isPressedState) {
    TapButton* button = (area == Area::Left ? toLeftButton : toRightButton).Get();
    if (!button) return;
    if (isPressedState)
        button->OnPressed();
    else
        button->OnUnpressed();
}

void ButtonsController::OnPressed(Area area, int fingerId) {
    // Dropping an entry with the same id first keeps ids unique, so OnUnpressed finds the latest
    // press of that finger.
    std::erase_if(_pressedFingers, [&](const ButtonQueueItem& item) { return item.fingerId == fingerId; });
    for (const ButtonQueueItem& item : _pressedFingers) SetButtonState(item.area, false);
    _pressedFingers.push_back({area, fingerId});
    SetButtonState(area, true);
}

void ButtonsController::OnUnpressed(int fingerId) {
    auto found = std::find_if(_pressedFingers.begin(), _pressedFingers.end(),
                              [&](const ButtonQueueItem& item) { return item.fingerId == fingerId; });
    // A finger that went down while the controller was off, or was dropped by OnDisable, is not
    // listed, and its lift is ignored.
    if (found == _pressedFingers.end()) return;
    SetButtonState(found->area, false);
    bool isNewest = found + 1 == _pressedFingers.end();
    // Has to come before the erase, while found - 1 can still be reached: with finger 0 on the
    // left and finger 1 on the right, lifting 1 presses the left button again.
    if (_pressedFingers.size() > 1 && isNewest) SetButtonState((found - 1)->area, true);
    _pressedFingers.erase(found);
}

}  // namespace control::controllers
