#pragma once

#include "engine/Ref.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine
namespace engine::ui {
class Button;
}

namespace ui::screens::game {

// How a pause panel shows the settings: the card takes the place of the panel's
// buttons and gives them back when it closes, the keys' focus on the button that
// opened it. A panel without a card keeps its buttons: an empty card would trap
// the player.
class PauseSettingsCard {
public:
    static void Open(const engine::Ref<engine::SceneObject>& buttons, const engine::Ref<engine::SceneObject>& card);
    static void Close(engine::World& world, const engine::Ref<engine::SceneObject>& buttons,
                      const engine::Ref<engine::SceneObject>& card, const engine::Ref<engine::ui::Button>& opener);
    static bool IsOpen(const engine::Ref<engine::SceneObject>& card);
};

}  // namespace ui::screens::game
