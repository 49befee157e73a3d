/*
 * Keeps a label's localised entry in step with the input device used last. Start makes a first
 * choice, and Update chooses again only in a frame with a new press. Both go from the device to a
 * Way and from there to an entry.
 */
#include "game/ui/screens/menu/PlayHint.h"

#include "engine/Input.h"
#include "engine/Key.h"
#include "engine/World.h"
#include "engine/ui/Text.h"

namespace ui::screens::menu {

namespace {

bool AnythingPressed(const engine::Input& input) {
    for (int key = 0; key < engine::KeyCount; ++key)
        if (input.WasKeyPressed(static_cast<engine::Key>(key))) return true;
    // Only a touch that began in this frame counts, so a finger held down or dragged is not a new
    // press.
    for (const engine::Touch& touch : input.Touches())
        if (touch.phase == engine::TouchPhase::Began) return true;
    return false;
}

}  // namespace

PlayHint::Way PlayHint::WayOf(const engine::Input& input) {
    switch (input.LastDevice()) {
        case engine::InputDevice::Keyboard: return Way::Keys;
        case engine::InputDevice::Gamepad: return Way::Gamepad;
        case engine::InputDevice::Mouse: return Way::Mouse;
        case engine::InputDevice::Touch: break;
    }
    return Way::Touch;
}

const std::string& PlayHint::EntryOf(Way way) const {
    switch (way) {
        case Way::Touch: break;
        // With mouseEntry empty, Way::Mouse gives touchEntry, which is "play_hint_touch" by
        // default.
        case Way::Mouse: return mouseEntry.empty() ? touchEntry : mouseEntry;
        case Way::Keys: return keysEntry;
        case Way::Gamepad: return gamepadEntry.empty() ? keysEntry : gamepadEntry;
    }
    return touchEntry;
}

void PlayHint::Start() {
    // Touch is also what the input says before anything was pressed; then a pointer resting
    // over the window means a desktop, where the keys come first.
    const engine::Input& input = GetWorld().GetInput();
    Way way = WayOf(input);
    Show(way == Way::Touch && input.MousePosition() ? Way::Keys : way);
}

void PlayHint::Update() {
    const engine::Input& input = GetWorld().GetInput();
    // Without this check the next frame could turn the Keys chosen in Start back into Touch before
    // the player has pressed anything.
    if (AnythingPressed(input)) Show(WayOf(input));
}

void PlayHint::Show(Way way) {
    auto* label = text.Get();
    if (!label) return;
    const std::string& entry = EntryOf(way);
    // The label is localised again only when its table or entry really changes, not on each press.
    if (label->table != table || label->entry != entry) label->Localised(table, entry);
}

}  // namespace ui::screens::menu
