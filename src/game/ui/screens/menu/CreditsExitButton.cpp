/*
 * Subscribes to the click of the button on its own object and loads the main menu scene when it
 * fires.
 */
#include "game/ui/screens/menu/CreditsExitButton.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"

namespace ui::screens::menu {

void CreditsExitButton::Start() {
    if (auto* button = Object().GetComponent<engine::ui::Button>())
        button->ObserveClick().Subscribe([this](rx::Unit) { Exit(); }).AddTo(*_subscriptions);
}

void CreditsExitButton::OnDestroyed() { _subscriptions->Dispose(); }

void CreditsExitButton::Exit() {
    // Without a registered menu scene the request is dropped and the credits stay.
    if (GetWorld().Scenes().IsRegistered(MainMenuScene)) GetWorld().Scenes().Load(MainMenuScene);
}

}  // namespace ui::screens::menu
