#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "game/common/Health.h"
#include "game/enemy/basis/EnemyBase.h"
#include "game/player/Player.h"
#include "rx/Observable.h"
#include "rx/SubscriptionBag.h"
#include "rx/ValueStream.h"

namespace battle {

// Runs one battle of the "Game" scene: clones the current level's boss at the
// centre of the arena, tells the scene when it exists, records the grade when it
// dies, and is the one place the battle screens pause, lock both fighters and
// leave the battle through. It must be created before any screen of the scene,
// so the boss exists when the first screen locks the fighters. The battle runs at
// the player's game speed, and that speed ends with the battle.
class GameController : public engine::Cloneable<GameController> {
public:
    engine::Ref<player::Player> player;

    common::Health& PlayerHealth() const;
    // The boss, at once when it already exists; never the empty start value.
    rx::Observable<engine::Ref<enemy::basis::EnemyBase>> WaitForEnemyInit() const;

    // The time scale of the running battle: the player's game speed as the battle
    // began (a change in the options takes effect from the next battle), 1 at full speed.
    float BattleTimeScale() const { return _battleTimeScale; }

    void PauseGame();
    void ResumeGame();
    void StopGame();
    void StartGame();
    // The player's lock notifies even when unchanged, which re-arms its shooting.
    void LockOpponents(bool isLock);

    // Leaves for the main menu with time running again (the pause screen's exit).
    void Exit();
    // Leaves for the main menu; the time scale stays as it is.
    void MainMenu();
    // Null when there is no level list or it names no level.
    engine::Ref<engine::SceneObject> GetCurrentEnemyTemplate() const;
    // The next level, or the ending after any level of the last chapter.
    void NextBattle();
    // The same level again; its stored grade stays.
    void Retry();

protected:
    // Clones and publishes the boss and subscribes to its death here, before any
    // screen's first frame, so the grade is stored before the win screen reads it.
    void OnCreate() override;
    void OnDestroyed() override;

private:
    // Holds both fighters and their hit points where they are, then lets the curtain fall
    // and load `sceneName`.
    void LeaveFor(const std::string& sceneName);
    // A scene that is not there yet (the menus, the ending) is warned about instead of loaded.
    bool CanLoad(const std::string& sceneName) const;

    engine::Ref<enemy::basis::EnemyBase> _enemy;
    engine::Fresh<rx::ValueStream<engine::Ref<enemy::basis::EnemyBase>>> _enemySubject;
    engine::Fresh<rx::SubscriptionBag> _compositeDisposable;
    float _battleTimeScale = 1;
};

}  // namespace battle
