#pragma once

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "game/common/Health.h"
#include "game/enemy/TutorialMage.h"
#include "game/enemy/basis/EnemyBase.h"
#include "game/player/Player.h"
#include "rx/Observable.h"
#include "rx/SubscriptionBag.h"
#include "rx/ValueStream.h"

namespace battle {

// Runs the tutorial's battle. It looks to the panels like the battle's own
// controller, but its boss stands in the scene already, and the lessons switch
// each side on and off piece by piece: the mage's attacks, either side's
// damage, the player's steps and its shots. The player is never let down to
// no hit points: at one it takes no more damage until the real fight lifts the
// block, and one who falls there gets up again with full hearts.
class TutorialGameController : public engine::Cloneable<TutorialGameController> {
public:
    engine::Ref<player::Player> player;
    engine::Ref<enemy::TutorialMage> enemy;

    common::Health& PlayerHealth() const;
    // The mage, at once; never the empty start value.
    rx::Observable<engine::Ref<enemy::basis::EnemyBase>> WaitForEnemyInit() const;

    void PauseGame();
    void ResumeGame();
    // True holds the mage's attacks, false lets it attack.
    void LockEnemyShooting(bool isLocked);
    // Ordinary hits leave the mage's hit points alone; forced damage still counts.
    void SetEnemyImmortal(bool isImmortal);
    // Every hit on the player is ignored, forced or not.
    void SetPlayerImmortal(bool isImmortal);
    void LockPlayerMovement(bool isLocked);
    void LockPlayerShooter(bool isLocked);

    // Leaves for the main menu, with time running again.
    void Exit();
    void MainMenu();
    // The mage's own object, so the panels take its picture from the scene.
    engine::Ref<engine::SceneObject> GetCurrentEnemyTemplate() const;
    void NextBattle();
    void Retry();

protected:
    void OnCreate() override;
    void Start() override;
    void OnDestroyed() override;

private:
    void OnPlayerHealth(int health);
    bool CanLoad(const std::string& sceneName) const;

    engine::Fresh<rx::ValueStream<engine::Ref<enemy::basis::EnemyBase>>> _enemySubject;
    engine::Fresh<rx::SubscriptionBag> _compositeDisposable;
};

}  // namespace battle
