/*
 * Wires the buttons of the won-battle panel to the game controller.
 */
#include "game/ui/screens/game/WinScreen.h"

#include "engine/ui/Button.h"
#include "game/battle/GameController.h"

namespace ui::screens::game {

void WinScreen::ConnectButtons(rx::SubscriptionBag& bag) {
    OnClick(continueButton.Get(), bag, [this] {
        // The controller is looked up at the click, not at the wiring, so an empty reference at
        // that moment makes the click do nothing.
        if (auto* controller = gameController.Get()) controller->NextBattle();
    });
    OnClick(backToMenuButton.Get(), bag, [this] {
        if (auto* controller = gameController.Get()) controller->Exit();
    });
    OnClick(restartButton.Get(), bag, [this] { Retry(); });
}

void WinScreen::Retry() {
    if (auto* controller = gameController.Get()) controller->Retry();
}

}  // namespace ui::screens::game
