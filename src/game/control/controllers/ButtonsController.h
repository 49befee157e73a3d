#pragma once

#include <vector>

#include "engine/Ref.h"
#include "engine/Vector.h"
#include "game/control/InputControllerType.h"
#include "game/control/controllers/TapButton.h"

namespace control::controllers {

// Steps while a half of the screen is held: the left half to the left, the right
// half to the right, each shown by its button. With several fingers down the
// newest one steers; when it lifts, the one before it steers again.
class ButtonsController : public engine::Cloneable<ButtonsController, InputControllerType> {
public:
    enum class Area { Left = 0, Right = 1 };

    struct ButtonQueueItem {
        Area area;
        int fingerId;
    };

    engine::Ref<TapButton> toLeftButton;
    engine::Ref<TapButton> toRightButton;

    // A touch exactly on the middle belongs to the left half.
    static Area GetArea(engine::Vec2 touch);

    void OnPressed(Area area, int fingerId);
    void OnUnpressed(int fingerId);
    void SetButtonState(Area area, bool isPressedState);

    const std::vector<ButtonQueueItem>& PressedFingers() const { return _pressedFingers; }

protected:
    void Start() override;
    void Update() override;
    // Switched off (the other input type chosen) it lets go of every finger: their
    // lifts will not reach it, and a button must not come back held.
    void OnDisable() override;

private:
    std::vector<ButtonQueueItem> _pressedFingers;  // oldest first
};

}  // namespace control::controllers
