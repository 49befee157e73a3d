/*
 * Connects the menu's buttons to the settings panel, the credits scene and the quit question, and
 * decides when the keys enter the buttons. OnEnable clears the focus, and Update gives it to the
 * settings button on the first arrow press.
 */
#include "game/ui/screens/menu/MainMenuScreen.h"

#include "engine/Input.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/common/SceneLoading.h"
#include "game/ui/screens/menu/MainMenuNavigator.h"

namespace ui::screens::menu {

void MainMenuScreen::OnEnable() {
    // A control of the panel that was shown before would take Enter from the walk.
    GetWorld().Service<engine::ui::EventSystem>().SetSelected(nullptr);
}

void MainMenuScreen::Start() {
    if (auto* button = settingsButton.Get())
        button->ObserveClick().Subscribe([this](rx::Unit) { OnSettings(); }).AddTo(*_buttonsDisposable);
    if (auto* button = authorsButton.Get())
        button->ObserveClick().Subscribe([this](rx::Unit) { OnAuthors(); }).AddTo(*_buttonsDisposable);
    if (auto* button = quitButton.Get())
        button->ObserveClick().Subscribe([this](rx::Unit) { OnQuit(); }).AddTo(*_buttonsDisposable);
}

void MainMenuScreen::Update() {
    auto& events = GetWorld().Service<engine::ui::EventSystem>();
    // Once something is selected, this step stays out of the way; otherwise each arrow press would
    // pull the focus back to the settings button.
    if (events.Selected() || !IsShown()) return;
    const engine::Input& input = GetWorld().GetInput();
    for (engine::Key arrow : {engine::Key::Left, engine::Key::Right, engine::Key::Up, engine::Key::Down})
        if (input.WasKeyPressed(arrow)) {
            events.SelectByKey(settingsButton.Get());
            // One selection is enough, even when two arrows go down in the same frame.
            return;
        }
}

void MainMenuScreen::OnDestroyed() {
    _buttonsDisposable->Dispose();
    Screen::OnDestroyed();
}

void MainMenuScreen::OnSettings() {
    if (auto* target = navigator.Get()) target->OpenSettings(true);
}

void MainMenuScreen::OnQuit() {
    // Only asks: without a question panel, the quit button and back do nothing.
    if (auto* question = quitScreen.Get()) question->Show(true);
}

void MainMenuScreen::OnAuthors() { common::SceneLoading::Load(GetWorld(), CreditsScene); }

}  // namespace ui::screens::menu
