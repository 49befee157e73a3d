#pragma once

#include "engine/Vector.h"

namespace engine {
class SceneObject;
}
namespace engine::ui {
class Button;
}
namespace ui::screens::settings {
class SettingsScreen;
}

namespace content::ui {

// The settings card, as the main menu and the battle's pause panel show it: the
// input type with the joystick's settings behind a button, the language, music,
// sounds and (on a desktop) the full screen, the options behind a button at its
// foot, and a close button for the panel that shows it to wire. Built hidden.
class SettingsPanel {
public:
    struct Parts {
        engine::SceneObject& root;
        ::ui::screens::settings::SettingsScreen& screen;
        engine::ui::Button& close;
    };

    // Fills `parent` (an element of a canvas) over a backdrop of this colour, which
    // takes the touches meant for what lies under it.
    static Parts Build(engine::SceneObject& parent, engine::Color backdrop);
};

}  // namespace content::ui
