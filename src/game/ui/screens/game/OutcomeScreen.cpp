/*
 * Runs the common course of an outcome panel and leaves to its subclasses which buttons act, which
 * are held and where the preview is searched. Enabling starts the sound and the locks, Start wires
 * buttons and picture, and Update releases the held buttons when the timer is up. Buttons are only
 * ever switched on here, so they must start out not interactable for the hold to work.
 */
#include "game/ui/screens/game/OutcomeScreen.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/battle/GameController.h"
#include "game/sound/AudioManager.h"
#include "game/ui/screens/game/EnemyPreviewImage.h"

namespace ui::screens::game {

OutcomeScreen::OutcomeScreen() = default;

// A copy counts its second afresh.
OutcomeScreen::OutcomeScreen(const OutcomeScreen& other)
    : Screen(other), gameController(other.gameController), enemyPreview(other.enemyPreview),
      openingSound(other.openingSound) {}

void OutcomeScreen::OnEnable() {
    if (auto* audio = sound::AudioManager::Instance()) {
        audio->PlaySound(openingSound, false);
        audio->MuteMusic();
    }
    if (auto* controller = gameController.Get()) controller->LockOpponents(true);
}

void OutcomeScreen::Start() {
    ConnectButtons(*_buttonsDisposable);
    InitEnemyPreview();
}

void OutcomeScreen::Update() {
    if (!_enableButtonTimer.IsTime()) return;
    // The list may contain null for a button that is not set.
    for (engine::ui::Button* button : HeldButtons())
        if (button) button->interactable = true;
}

void OutcomeScreen::OnDestroyed() {
    _buttonsDisposable->Dispose();
    // Undoes the mute from OnEnable; there is no such step when the panel is only hidden.
    if (auto* audio = sound::AudioManager::Instance()) audio->ResetMusicVolume();
    Screen::OnDestroyed();
}

void OutcomeScreen::InitEnemyPreview() {
    auto* controller = gameController.Get();
    auto* image = enemyPreview.Get();
    if (!controller || !image) return;
    if (engine::SceneObject* enemyTemplate = controller->GetCurrentEnemyTemplate().Get())
        ShowEnemyPreview(*image, *enemyTemplate, SearchesPreviewInChildren());
}

// Accepts a null button, so subclasses can pass Get() straight in.
void OutcomeScreen::OnClick(engine::ui::Button* button, rx::SubscriptionBag& bag, std::function<void()> action) {
    if (button) button->ObserveClick().Subscribe([action = std::move(action)](rx::Unit) { action(); }).AddTo(bag);
}

}  // namespace ui::screens::game
