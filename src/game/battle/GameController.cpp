#include "game/battle/GameController.h"

#include <stdexcept>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "game/common/SceneLoading.h"
#include "game/data/SceneNames.h"
#include "game/enemy/common/enemiesList/EnemiesList.h"
#include "game/preferences/OptionsPrefs.h"

namespace battle {

namespace {

using enemy::basis::EnemyBase;
using enemy::common::enemiesList::EnemiesList;

}  // namespace

void GameController::OnCreate() {
    _battleTimeScale = preferences::OptionsPrefs::GetGameSpeed();
    GetWorld().GetClock().SetTimeScale(_battleTimeScale);
    engine::Ref<engine::SceneObject> enemyTemplate = GetCurrentEnemyTemplate();
    if (!enemyTemplate) {
        engine::Log::Warning("battle: there is no boss for the current level; the battle runs without one");
        return;
    }
    engine::SceneObject& enemyObject = GetWorld().Clone(*enemyTemplate, {0, 0, 0}, 0);
    _enemy = enemyObject.GetComponent<EnemyBase>();
    if (!_enemy) throw std::logic_error("Boss template \"" + enemyTemplate->name + "\" must carry an EnemyBase");
    if (auto phase = EnemiesList::Instance()->PracticePhase()) _enemy->StartAtPhase(*phase);
    _enemySubject->OnNext(_enemy);

    // Every value at or below 0 reports the win again; a locked boss takes no more hits, so one arrives.
    _enemy->health->ObserveDeath()
        .Subscribe([this](int) { EnemiesList::Instance()->OnEnemyDefeated(PlayerHealth().HealthCount(), _battleTimeScale); })
        .AddTo(*_compositeDisposable);
}

void GameController::OnDestroyed() {
    _compositeDisposable->Clear();
    // The battle's own slower time does not follow the player out; a pause's stays as it was.
    engine::Clock& clock = GetWorld().GetClock();
    if (clock.TimeScale() == BattleTimeScale()) clock.SetTimeScale(1);
}

common::Health& GameController::PlayerHealth() const { return *player->health; }

rx::Observable<engine::Ref<EnemyBase>> GameController::WaitForEnemyInit() const {
    return _enemySubject->AsObservable().Where([](const engine::Ref<EnemyBase>& enemy) { return enemy != nullptr; });
}

void GameController::PauseGame() { engine::Time::SetTimeScale(0); }

void GameController::ResumeGame() { engine::Time::SetTimeScale(BattleTimeScale()); }

void GameController::StopGame() { LockOpponents(true); }

void GameController::StartGame() { LockOpponents(false); }

void GameController::LockOpponents(bool isLock) {
    player->SetIsLocked(isLock);
    if (_enemy) _enemy->SetIsLocked(isLock);
}

void GameController::Exit() {
    LeaveFor(data::scenes::MainMenu);
    engine::Time::SetTimeScale(1);
}

void GameController::MainMenu() { LeaveFor(data::scenes::MainMenu); }

engine::Ref<engine::SceneObject> GameController::GetCurrentEnemyTemplate() const {
    EnemiesList* enemiesList = EnemiesList::Instance();
    return enemiesList ? enemiesList->CurrentEnemyTemplate() : nullptr;
}

void GameController::NextBattle() {
    EnemiesList* enemiesList = EnemiesList::Instance();
    if (!enemiesList) {
        engine::Log::Warning("battle: there is no level list, so there is no next battle");
        return;
    }
    if (enemiesList->IsLastEnemy()) {
        LeaveFor(data::scenes::Outro);
        return;
    }
    enemiesList->NextAvailableEnemy();
    LeaveFor(data::scenes::Game);
}

void GameController::Retry() { LeaveFor(data::scenes::Game); }

void GameController::LeaveFor(const std::string& sceneName) {
    if (!CanLoad(sceneName)) return;
    // The battle is over from the press that leaves it: while the curtain falls the shots and
    // bullets still in the air fly on, but neither side is hurt, so no grade is won and no loss
    // reported after the exit.
    LockOpponents(true);
    if (auto* hero = player.Get(); hero && hero->health) hero->health->SetBlockDamage(true);
    if (_enemy && _enemy->health) _enemy->health->SetBlockDamage(true);
    common::SceneLoading::Load(GetWorld(), sceneName);
}

bool GameController::CanLoad(const std::string& sceneName) const {
    if (GetWorld().Scenes().IsRegistered(sceneName)) return true;
    engine::Log::Warning("battle: there is no scene \"" + sceneName + "\" to load; the battle stays");
    return false;
}

}  // namespace battle
