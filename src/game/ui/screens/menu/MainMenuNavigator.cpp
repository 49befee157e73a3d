/*
 * Chooses the panel the main menu opens on and switches between panels afterwards. The menu and
 * the board replace each other, while the settings leave both as they are.
 */
#include "game/ui/screens/menu/MainMenuNavigator.h"

#include <utility>

#include "engine/World.h"
#include "game/ui/screens/menu/FakePlayer.h"
#include "game/ui/screens/base/Screen.h"
#include "game/ui/screens/menu/MainMenuEntry.h"

namespace ui::screens::menu {

void MainMenuNavigator::Start() {
    Show(settingsScreen, false);
    // Reading the request also clears it, so the next opening lands on the menu unless asked
    // again.
    if (std::exchange(GetWorld().Service<MainMenuEntry>().openSelectLevel, false)) {
        if (auto* figure = fakePlayer.Get()) figure->StandAside();
        Show(mainMenuScreen, false);
        Show(selectLevelScreen, true);
        return;
    }
    Show(mainMenuScreen, true);
}

bool MainMenuNavigator::IsMenuInFront() const {
    // A missing panel counts as not shown.
    auto shown = [](const engine::Ref<base::Screen>& screen) { return screen && screen->IsShown(); };
    return shown(mainMenuScreen) && !shown(settingsScreen) && !shown(selectLevelScreen);
}

void MainMenuNavigator::OpenSettings(bool open) { Show(settingsScreen, open); }

void MainMenuNavigator::OpenSelectLevel(bool open) {
    // Only the way back resets the figure; opening the board leaves it where its walk ended.
    if (!open)
        if (auto* figure = fakePlayer.Get()) figure->Reset();
    Show(mainMenuScreen, !open);
    Show(selectLevelScreen, open);
}

void MainMenuNavigator::Show(const engine::Ref<base::Screen>& screen, bool show) {
    if (auto* target = screen.Get()) target->Show(show);
}

}  // namespace ui::screens::menu
