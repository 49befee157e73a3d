#pragma once

namespace engine {
class SceneObject;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace content::ui {

// The boss's name over its health bar, at the top of a battle's HUD. On a phone they
// hang under the hearts and the pause button; where the arena fills the screen's
// height (a landscape window, or one squarer than 3:4) they rise, smaller, into the
// band over the arena, so they never cover its top cells.
struct BossBars {
    // Whatever else belongs to the bars (a second bar under them) goes in here and moves with them.
    engine::SceneObject& group;
    engine::ui::Text& name;
    engine::ui::Image& frame;
    engine::ui::Image& fill;

    static BossBars Build(engine::SceneObject& hud);
};

}  // namespace content::ui
