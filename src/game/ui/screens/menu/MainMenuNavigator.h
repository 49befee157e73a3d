#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/data/SceneNames.h"

namespace engine {
class World;
}
namespace ui::screens::base {
class Screen;
}

namespace ui::screens::menu {

class FakePlayer;

// Shows and hides the main menu's panels: the menu itself, the level board
// and the settings laid over the menu. A panel the scene lacks is passed over.
class MainMenuNavigator : public engine::Cloneable<MainMenuNavigator> {
public:
    static constexpr const char* SceneName = data::scenes::MainMenu;

    engine::Ref<base::Screen> mainMenuScreen;
    engine::Ref<base::Screen> settingsScreen;
    engine::Ref<base::Screen> selectLevelScreen;
    engine::Ref<FakePlayer> fakePlayer;

    // The menu itself is up with no other panel over it: the keys that send the hero off are its own.
    bool IsMenuInFront() const;

    void OpenSettings(bool open);
    // Open: the board instead of the menu. Closed: the menu again, with the walking figure back at its start.
    void OpenSelectLevel(bool open);

protected:
    void Start() override;

private:
    static void Show(const engine::Ref<base::Screen>& screen, bool show);
};

}  // namespace ui::screens::menu
