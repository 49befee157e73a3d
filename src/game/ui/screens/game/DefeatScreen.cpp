/*
 * Gives the defeat panel's two buttons their actions; the shared Start passes in the bag, and each
 * action resolves the controller at the click.
 */
#include "game/ui/screens/game/DefeatScreen.h"

#include "engine/ui/Button.h"
#include "game/battle/GameController.h"

namespace ui::screens::game {

void DefeatScreen::ConnectButtons(rx::SubscriptionBag& bag) {
    OnClick(mainMenuButton.Get(), bag, [this] {
        if (auto* controller = gameController.Get()) controller->MainMenu();
    });
    OnClick(retryButton.Get(), bag, [this] {
        if (auto* controller = gameController.Get()) controller->Retry();
    });
}

}  // namespace ui::screens::game
