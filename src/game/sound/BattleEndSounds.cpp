/*
 * Fades the music and plays a sting at the first death, the boss's or the player's. The boss is
 * known only once the controller announces it, so its death is subscribed to inside that callback,
 * while the player's is subscribed to directly.
 */
#include "game/sound/BattleEndSounds.h"

#include "game/battle/GameController.h"
#include "game/common/Health.h"
#include "game/enemy/basis/EnemyBase.h"
#include "game/player/Player.h"
#include "game/sound/AudioManager.h"

namespace sound {

void BattleEndSounds::Start() {
    if (!gameController) return;
    gameController->WaitForEnemyInit().First().Subscribe([this](const engine::Ref<enemy::basis::EnemyBase>& boss) {
        if (boss && boss->health)
            boss->health->ObserveDeath().Subscribe([this](int) { End(winSound); }).AddTo(*_disposable);
    }).AddTo(*_disposable);
    if (auto& player = gameController->player; player && player->health)
        player->health->ObserveDeath().Subscribe([this](int) { End(defeatSound); }).AddTo(*_disposable);
}

void BattleEndSounds::OnDestroyed() { _disposable->Dispose(); }

void BattleEndSounds::End(const engine::audio::Clip& sting) {
    if (_isEnded) return;
    // Set before anything plays, so if both die the later death starts no second fade or sting.
    _isEnded = true;
    AudioManager* manager = AudioManager::Instance();
    if (!manager) return;
    manager->StartFadeInMusic(nullptr);
    if (manager->soundsSource) manager->soundsSource->PlayOneShot(sting);
}

}  // namespace sound
