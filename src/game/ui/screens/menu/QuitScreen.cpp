/*
 * Joins the two buttons to their answers in Start and drops those subscriptions in OnDestroyed,
 * ahead of the base screen's own teardown; a button that isn't set is skipped, and the cancel key
 * still answers as stay.
 */
#include "game/ui/screens/menu/QuitScreen.h"

#include "engine/Application.h"
#include "engine/World.h"
#include "engine/ui/Button.h"

namespace ui::screens::menu {

void QuitScreen::Start() {
    if (auto* button = quitButton.Get())
        button->ObserveClick().Subscribe([this](rx::Unit) { OnQuit(); }).AddTo(*_buttonsDisposable);
    if (auto* button = stayButton.Get())
        button->ObserveClick().Subscribe([this](rx::Unit) { OnStay(); }).AddTo(*_buttonsDisposable);
}

void QuitScreen::OnDestroyed() {
    _buttonsDisposable->Dispose();
    Screen::OnDestroyed();
}

void QuitScreen::OnQuit() { GetWorld().Service<engine::Application>().Quit(); }

}  // namespace ui::screens::menu
