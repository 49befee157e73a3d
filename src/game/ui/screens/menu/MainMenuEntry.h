#pragma once

namespace engine {
class World;
}

namespace ui::screens::menu {

// How the next "MainMenu" opens (a world service): on the menu itself, or on
// the level board, as a battle or the tutorial that hands back to the board
// asks. The navigator reads it once, when it opens.
struct MainMenuEntry {
    explicit MainMenuEntry(engine::World&) {}

    bool openSelectLevel = false;
};

}  // namespace ui::screens::menu
