#pragma once

namespace engine {
class SceneObject;
}
namespace engine::ui {
class Button;
}
namespace control::joystick {
class JoystickSettings;
}

namespace content {

// The joystick settings card as the settings screens show it: a live preview of
// the joystick's track with its neutral zone, the width and neutral zone sliders,
// Default and Apply, and a close button for the screen that opens it to wire.
class JoystickSettingsPanel {
public:
    // What a screen needs of the card it placed.
    struct Parts {
        engine::SceneObject& panel;
        control::joystick::JoystickSettings& settings;
        engine::ui::Button& close;
    };

    // The slider ranges: a joystick from 0.6 to 1.6 times its width, a neutral zone
    // from a tenth to 0.7 of its half-width.
    static constexpr float MinWidthFactor = 0.6f;
    static constexpr float MaxWidthFactor = 1.6f;
    static constexpr float MinNeutralArea = 0.1f;
    static constexpr float MaxNeutralArea = 0.7f;

    // Builds the card, shown, in the middle of `parent` (an element of a canvas).
    static Parts Build(engine::SceneObject& parent);
};

}  // namespace content
