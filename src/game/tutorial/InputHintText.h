#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine::ui {
class Text;
}

namespace tutorial {

// A lesson's line on how to play, in the words of what the player plays with:
// the on-screen buttons or the joystick (the chosen input type) while they
// touch the screen or work them with the mouse, else the keys or the pad they
// pressed last. It follows a change at once.
class InputHintText : public engine::Cloneable<InputHintText> {
public:
    enum class Way { Buttons, Joystick, MouseButtons, MouseJoystick, Keys, Gamepad };

    engine::Ref<engine::ui::Text> text;
    std::string tableKey;
    // The entries of the ways; the entry of the buttons serves a way without one, and
    // the touch entry of the same input type serves the mouse without its own.
    std::string buttonsKey;
    std::string joystickKey;
    std::string mouseButtonsKey;
    std::string mouseJoystickKey;
    std::string keysKey;
    std::string gamepadKey;

    // The way the player plays now.
    Way CurrentWay() const;
    const std::string& EntryOf(Way way) const;

protected:
    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }

private:
    void Refresh();
};

}  // namespace tutorial
