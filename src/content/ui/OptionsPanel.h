#pragma once

namespace engine {
class SceneObject;
}
namespace engine::ui {
class Button;
}
namespace ui::screens::settings {
class OptionsCard;
}

namespace content::ui {

// The options card as the settings screens show it in their card's place: the
// master, music and sound levels, then reduced flashing, high-contrast bullets and
// game speed, what
// the board's assisted mark means, and a close
// button for the screen that opens it to wire. Built hidden.
class OptionsPanel {
public:
    struct Parts {
        engine::SceneObject& panel;
        ::ui::screens::settings::OptionsCard& card;
        engine::ui::Button& close;
    };

    static Parts Build(engine::SceneObject& parent);
};

}  // namespace content::ui
