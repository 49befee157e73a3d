/*
 * Keeps each key's held state across frames and its edges for one frame.
 */
#include "engine/Input.h"

namespace engine {

void Input::BeginFrame() {
    for (auto& key : _keys) key.pressed = key.released = false;
}

void Input::SetKey(Key key, bool down) {
    auto& flags = _keys[static_cast<std::size_t>(key)];
    // Repeating the current state makes no new edge.
    if (flags.held == down) return;
    flags.held = down;
    (down ? flags.pressed : flags.released) = true;
}

}  // namespace engine
