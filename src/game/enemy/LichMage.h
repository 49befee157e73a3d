#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/Fresh.h"
#include "engine/RandomGenerator.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/attacks/bullets/fallingBullet/blockingPath/ArenaPartFallingBullet.h"
#include "game/attacks/bullets/fromToBullet/EssenceFromToBullet.h"
#include "game/attacks/bullets/fromToBullet/PlainFromToBullet.h"
#include "game/attacks/bullets/staticBullet/fire/FireBullet.h"
#include "game/attacks/sequence/ISequenceItem.h"
#include "game/data/PositionData.h"
#include "game/enemy/basis/AttacksHolder.h"
#include "game/enemy/basis/PhasedEnemyBase.h"
#include "game/enemy/common/RandomAttacks.h"
#include "game/enemy/specific/ProtectionBar.h"
#include "game/enemy/specific/SpheresHolder.h"
#include "game/player/Player.h"
#include "rx/SubscriptionBag.h"

namespace enemy {

// The lich mage, the last boss. The player's shots never hurt it: they push its
// protection bar down, and an empty bar makes it drop an essence onto a cell and
// lose one of the three spheres that circle it. Catching the essence sends a big
// star into the lich that takes a ninth of its hit points (and one more); an essence
// left alone gives its sphere back. Each phase starts with all three spheres, so
// the fight is nine caught essences.
// - From full health: a sweep of fires along the lower half of the ring, under
//   random fires on the upper cells; the essence drops on the bottom cell.
// - Below 70 %: rings of fire on every second cell, then the other six, or slow waves
//   of seven shots sweeping over the player's cell; the essence drops opposite the player.
// - Below 30 %: single shots, mostly at the player's cell or the next one clockwise,
//   now and then at another cell, while every six seconds a slab of the arena falls
//   two to four cells beside the player, on alternate sides, and bars the way for
//   three seconds.
// Its program ticks every frame.
class LichMage : public engine::Cloneable<LichMage, basis::PhasedEnemyBase> {
public:
    using Item = std::shared_ptr<attacks::sequence::ISequenceItem>;
    using Plain = attacks::bullets::fromToBullet::PlainFromToBullet;
    using Fire = attacks::bullets::staticBullet::fire::FireBullet;
    using Action = std::function<void()>;

    enum class State { Default = 0, LostEssence = 1 };

    // The tag of the big bullet: its own contact does not push the bar.
    static constexpr const char* SpecialBulletTag = "SpecialBullet";

    engine::Ref<attacks::bullets::fromToBullet::EssenceFromToBullet> essence;
    engine::Ref<Plain> essencePlayerBullet;
    engine::Ref<Fire> simpleFire;
    engine::Ref<Fire> temporaryFire;
    engine::Ref<Plain> waveShootBullet;
    engine::Ref<Fire> rageBullet;
    engine::Ref<attacks::bullets::fallingBullet::blockingPath::ArenaPartFallingBullet> arenaPartBullet;
    engine::Ref<Plain> simpleBullet;
    engine::Ref<specific::SpheresHolder> spheresHolder;
    engine::Ref<specific::ProtectionBar> protectionBar;

    Item GetFirstAttack();
    Item GetSecondAttack();
    Item GetThirdAttack();
    // A shot at the player's cell or the next one clockwise.
    Item SimpleAttackNearPlayer();
    // A shot at a cell three to eleven cells clockwise of the player.
    Item SimpleAttackAroundPlayer();
    // Seven shots 0.1 s apart over the player's cell from the cell on one side of it.
    Item WaveShoot();
    // Fires on every second cell from the player's, then the other six, then the first again.
    Item RageArea();

    void StartMakeRandomFireAttack();
    // A fire on one of the upper cells every `secondsOffset` seconds, for ever.
    engine::Routine MakeRandomFireAttack(float secondsOffset);
    // An arena part two to four cells beside the player, the sides in turn, every `secondsOffset` seconds.
    engine::Routine ArenaPartAttack(float secondsOffset);

    void CalculatePlayersBulletDamageByHealthCount();
    void DropEssence();
    void SpawnBigPlayerBullet(const data::PositionData& positionData, Action onDestroy);

    State GetState() const { return *_state; }
    int PlayerBulletDamage() const { return *_playerBulletDamage; }

protected:
    void Start() override;
    void AddAttacks(basis::AttacksHolder& attacksHolder) override;
    void Update() override { TickCurrAttack(); }
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDestroyed() override;

private:
    engine::Ref<player::Player> _player;
    engine::Fresh<std::optional<engine::RandomGenerator>> _random;
    engine::Fresh<bool> _dropEssenceFree;
    engine::Fresh<State> _state;
    engine::Fresh<common::RandomAttacks> _secondPhaseRandomAttacks;
    engine::Fresh<common::RandomAttacks> _thirdPhaseRandomAttacks;
    engine::Fresh<engine::RoutineHandle> _firstAttackRoutine;
    engine::Fresh<bool> _lastFallingArenaPartOffsetSide;
    engine::Fresh<int> _playerBulletDamage;
    engine::Fresh<rx::SubscriptionBag> _compositeDisposable;
};

}  // namespace enemy
