#include "game/ui/screens/game/WelcomeScreen.h"

#include "engine/Input.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/battle/GameController.h"
#include "game/sound/AudioManager.h"
#include "game/ui/screens/game/EnemyPreviewImage.h"

namespace ui::screens::game {

void WelcomeScreen::OnEnable() {
    if (auto* audio = sound::AudioManager::Instance()) audio->MuteMasterByHalf();
    if (auto* controller = gameController.Get()) controller->LockOpponents(true);
    // The panel stands in the scene from its start, so it takes the focus itself; it shows
    // where a player on keys or a pad will look for it.
    if (auto* button = okButton.Get()) {
        auto& events = GetWorld().Service<engine::ui::EventSystem>();
        engine::InputDevice device = GetWorld().GetInput().LastDevice();
        if (device == engine::InputDevice::Keyboard || device == engine::InputDevice::Gamepad)
            events.SelectByKey(button);
        else
            events.SetSelected(button);
    }
}

void WelcomeScreen::OnDisable() {
    if (auto* audio = sound::AudioManager::Instance()) audio->ResetMasterVolume();
    if (auto* controller = gameController.Get()) controller->LockOpponents(false);
}

void WelcomeScreen::Start() {
    if (auto* button = okButton.Get())
        button->ObserveClick().Subscribe([this](rx::Unit) { OnExit(); }).AddTo(*_buttonDisposable);
    auto* controller = gameController.Get();
    auto* image = enemyPreview.Get();
    if (!controller || !image) return;
    if (engine::SceneObject* enemyTemplate = controller->GetCurrentEnemyTemplate().Get())
        ShowEnemyPreview(*image, *enemyTemplate, true);
}

void WelcomeScreen::Update() {
    // Enter and the pad's A reach the focused button through the event system; Space, the
    // key that starts the walk in the menu, starts the fight here too.
    if (!IsShown() || !GetWorld().GetInput().WasKeyPressed(engine::Key::Space)) return;
    if (auto* button = okButton.Get(); button && button->IsInteractable()) button->OnSubmit();
}

void WelcomeScreen::OnDestroyed() {
    // The click handler captures this, so its subscription must not outlive the screen.
    _buttonDisposable->Dispose();
    Screen::OnDestroyed();
}

void WelcomeScreen::OnExit() { Show(false); }

}  // namespace ui::screens::game
