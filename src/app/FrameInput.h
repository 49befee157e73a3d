#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Input.h"
#include "engine/Touch.h"
#include "engine/Vector.h"

namespace app {

// Everything the game read from its input in one frame, as the backend and the
// tools left it: the keys (held, and pressed or released during the frame), the
// fingers, the mouse's pointer and wheel, the newest device and the screen's size.
struct FrameInput {
    std::uint32_t held = 0;
    std::uint32_t pressed = 0;
    std::uint32_t released = 0;
    std::vector<engine::Touch> touches;
    std::optional<engine::Vec2> mouse;
    engine::Vec2 wheel;
    engine::InputDevice device = engine::InputDevice::Touch;
    engine::Vec2 screen;

    static FrameInput Capture(const engine::Input& input, engine::Vec2 screenSize);
    // The frame after this one when nothing new happens: keys stay as they are, fingers
    // rest where they were, the wheel stands still. A replay keeps only frames that differ.
    FrameInput Continued() const;
    // Writes the frame into `input` as a backend would, after `before`, the frame it follows.
    void ApplyTo(engine::Input& input, const FrameInput& before) const;

    // Only what differs from `base` (the frame as it would have continued) is written.
    nlohmann::json ToJson(const FrameInput& base) const;
    // Throws std::runtime_error naming what is wrong.
    static FrameInput FromJson(const nlohmann::json& json, const FrameInput& base);

    bool operator==(const FrameInput&) const = default;
};

}  // namespace app
