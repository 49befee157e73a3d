/*
 * Runs the tutorial battle through small switches that pass a flag on to the mage, to a health
 * object or to a component of the player, and do nothing when that target is gone. OnCreate
 * publishes the mage that already stands in the scene; Start subscribes OnPlayerHealth to the
 * player's hit points, and OnDestroyed ends that subscription. Scene changes pass through CanLoad
 * first, so an unregistered scene leaves the player in the tutorial with a warning in the log.
 */
#include "game/battle/TutorialGameController.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "game/common/SceneLoading.h"
#include "game/data/SceneNames.h"
#include "game/enemy/common/enemiesList/EnemiesList.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerShooter.h"

namespace battle {

namespace {

using enemy::basis::EnemyBase;
using enemy::common::enemiesList::EnemiesList;

}  // namespace

void TutorialGameController::OnCreate() {
    // Without a mage nothing is published, and the filter in WaitForEnemyInit keeps its
    // subscribers waiting.
    if (enemy) _enemySubject->OnNext(engine::Ref<EnemyBase>(enemy));
}

void TutorialGameController::Start() {
    if (!player || !player->health) return;
    // The stream gives its current value on subscribing, so a player who starts at 1 is protected
    // at once.
    player->health->ObserveHealth().Subscribe([this](int health) { OnPlayerHealth(health); }).AddTo(*_compositeDisposable);
}

// The subscription captures this controller, so it must not outlive it.
void TutorialGameController::OnDestroyed() { _compositeDisposable->Clear(); }

// A hit can jump over 1, say from 2 to -1, so the fall needs its own test. Heal adds to the
// current value: with maxHealth 5 and health -1 it gets 6, which makes 5. That publishes again and
// calls this method with 5, which matches neither test.
void TutorialGameController::OnPlayerHealth(int health) {
    if (health == 1) SetPlayerImmortal(true);
    // Only the real fight lifts the block, and nothing may end the tutorial but
    // its win or its exit: a player who falls there stands up with full hearts.
    if (health <= 0) player->health->Heal(player->health->maxHealth - health);
}

// Has no fallback, unlike the switches: the player and its health must both be present.
common::Health& TutorialGameController::PlayerHealth() const { return *player->health; }

rx::Observable<engine::Ref<EnemyBase>> TutorialGameController::WaitForEnemyInit() const {
    return _enemySubject->AsObservable().Where([](const engine::Ref<EnemyBase>& boss) { return boss != nullptr; });
}

void TutorialGameController::PauseGame() { engine::Time::SetTimeScale(0); }

void TutorialGameController::ResumeGame() { engine::Time::SetTimeScale(1); }

void TutorialGameController::LockEnemyShooting(bool isLocked) {
    if (auto* mage = enemy.Get()) mage->canShoot = isLocked;
}

void TutorialGameController::SetEnemyImmortal(bool isImmortal) {
    if (auto* mage = enemy.Get(); mage && mage->health) mage->health->SetIsImmortal(isImmortal);
}

void TutorialGameController::SetPlayerImmortal(bool isImmortal) {
    if (auto* hero = player.Get(); hero && hero->health) hero->health->SetBlockDamage(isImmortal);
}

void TutorialGameController::LockPlayerMovement(bool isLocked) {
    if (auto* hero = player.Get())
        if (auto* movement = hero->Object().GetComponent<player::PlayerMovement>()) movement->SetIsLocked(isLocked);
}

void TutorialGameController::LockPlayerShooter(bool isLocked) {
    if (auto* hero = player.Get())
        if (auto* shooter = hero->Object().GetComponent<player::PlayerShooter>()) shooter->SetIsLocked(isLocked);
}

void TutorialGameController::Exit() {
    if (CanLoad(data::scenes::MainMenu)) common::SceneLoading::Load(GetWorld(), data::scenes::MainMenu);
    // Runs even when the load was refused, so a paused tutorial that stays open starts moving
    // again.
    engine::Time::SetTimeScale(1);
}

void TutorialGameController::MainMenu() {
    if (CanLoad(data::scenes::MainMenu)) GetWorld().Scenes().Load(data::scenes::MainMenu);
}

engine::Ref<engine::SceneObject> TutorialGameController::GetCurrentEnemyTemplate() const {
    auto* mage = enemy.Get();
    return mage ? engine::Ref<engine::SceneObject>(mage->Object()) : nullptr;
}

void TutorialGameController::NextBattle() {
    EnemiesList* enemiesList = EnemiesList::Instance();
    if (!enemiesList) {
        engine::Log::Warning("tutorial: there is no level list, so there is no next battle");
        return;
    }
    // Asked before the list advances: on the last level the list stays where it is and the outro
    // opens instead.
    if (enemiesList->IsLastEnemy()) {
        if (CanLoad(data::scenes::Outro)) GetWorld().Scenes().LoadInBackground(data::scenes::Outro);
        return;
    }
    enemiesList->NextAvailableEnemy();
    if (CanLoad(data::scenes::Game)) GetWorld().Scenes().Load(data::scenes::Game);
}

void TutorialGameController::Retry() {
    if (CanLoad(data::scenes::Game)) GetWorld().Scenes().LoadInBackground(data::scenes::Game);
}

bool TutorialGameController::CanLoad(const std::string& sceneName) const {
    if (GetWorld().Scenes().IsRegistered(sceneName)) return true;
    engine::Log::Warning("tutorial: there is no scene \"" + sceneName + "\" to load; the tutorial stays");
    return false;
}

}  // namespace battle
