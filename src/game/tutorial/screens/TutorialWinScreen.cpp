/*
 * Ends the tutorial in two steps: enabling the panel sets the sound, the locks and the stored
 * completion, while Start wires the button and fills in the enemy's picture. The music level is
 * put back in OnDestroyed, so merely hiding the panel leaves it muted.
 */
#include "game/tutorial/screens/TutorialWinScreen.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/battle/TutorialGameController.h"
#include "game/preferences/TutorialPrefs.h"
#include "game/sound/AudioManager.h"
#include "game/ui/screens/game/EnemyPreviewImage.h"

namespace tutorial::screens {

void TutorialWinScreen::OnEnable() {
    if (auto* audio = sound::AudioManager::Instance()) {
        audio->PlaySound(openingSound, false);
        audio->MuteMusic();
    }
    if (auto* controller = gameController.Get()) {
        controller->LockEnemyShooting(true);
        controller->LockPlayerShooter(true);
    }
    preferences::TutorialPrefs::SetTutorialCompleted();
}

void TutorialWinScreen::Start() {
    auto* controller = gameController.Get();
    if (auto* button = backToMenuButton.Get())
        button->ObserveClick().Subscribe([this](rx::Unit) {
            // Resolved again at the click instead of capturing the pointer taken at the top of
            // Start.
            if (auto* target = gameController.Get()) target->Exit();
        }).AddTo(*_buttonsDisposable);
    auto* image = enemyPreview.Get();
    // The button is already wired here, so a panel without a picture can still be left.
    if (!controller || !image) return;
    if (engine::SceneObject* mage = controller->GetCurrentEnemyTemplate().Get())
        ::ui::screens::game::ShowEnemyPreview(*image, *mage, true);
}

void TutorialWinScreen::OnDestroyed() {
    _buttonsDisposable->Dispose();
    if (auto* audio = sound::AudioManager::Instance()) audio->ResetMusicVolume();
    Screen::OnDestroyed();
}

}  // namespace tutorial::screens
