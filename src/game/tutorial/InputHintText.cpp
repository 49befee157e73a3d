/*
 * Picks the hint text that fits how the player is controlling the game and puts it on the label.
 * Refresh asks CurrentWay for the input way, EntryOf turns that into a text entry, and the label
 * is touched only when its table or entry differs.
 */
#include "game/tutorial/InputHintText.h"

#include "engine/Input.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "game/control/InputTypeWatcher.h"

namespace tutorial {

InputHintText::Way InputHintText::CurrentWay() const {
    const engine::InputDevice device = GetWorld().GetInput().LastDevice();
    switch (device) {
        case engine::InputDevice::Keyboard: return Way::Keys;
        case engine::InputDevice::Gamepad: return Way::Gamepad;
        case engine::InputDevice::Touch:
        case engine::InputDevice::Mouse: break;
    }
    // Keyboard and gamepad have already returned; touch and mouse also depend on the chosen
    // on-screen control. Without a watcher, buttons are assumed.
    auto* watcher = control::InputTypeWatcher::Instance();
    bool joystick = watcher && watcher->GetCurrentControllerType() == data::InputType::Joystick;
    if (device == engine::InputDevice::Mouse) return joystick ? Way::MouseJoystick : Way::MouseButtons;
    return joystick ? Way::Joystick : Way::Buttons;
}

const std::string& InputHintText::EntryOf(Way way) const {
    const std::string* entry = &buttonsKey;
    switch (way) {
        case Way::Buttons: break;
        case Way::Joystick: entry = &joystickKey; break;
        case Way::MouseButtons:
            if (mouseButtonsKey.empty()) return EntryOf(Way::Buttons);
            entry = &mouseButtonsKey;
            break;
        case Way::MouseJoystick:
            // An empty entry falls back in steps: mouse joystick to joystick, then to buttons on
            // the last line.
            if (mouseJoystickKey.empty()) return EntryOf(Way::Joystick);
            entry = &mouseJoystickKey;
            break;
        case Way::Keys: entry = &keysKey; break;
        case Way::Gamepad: entry = &gamepadKey; break;
    }
    return entry->empty() ? buttonsKey : *entry;
}

void InputHintText::Refresh() {
    auto* label = text.Get();
    if (!label) return;
    const std::string& entry = EntryOf(CurrentWay());
    if (label->table != tableKey || label->entry != entry) label->Localised(tableKey, entry);
}

}  // namespace tutorial
