#pragma once

namespace engine {
class SceneObject;
}
namespace engine::ui {
class Button;
}
namespace ui::screens::settings {
class ControlsCard;
}

namespace content::ui {

// The keys card in front of the options card: a row per action with its name and
// a button showing its keys, Reset under them and a close button. Built hidden,
// the size of the card it covers; `opener` gets the focus back when it closes.
class ControlsPanel {
public:
    static ::ui::screens::settings::ControlsCard& Build(engine::SceneObject& parent, engine::ui::Button& opener);
};

}  // namespace content::ui
