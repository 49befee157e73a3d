/*
 * Builds the programs of a boss whose bottles turn into something else where they land. Each
 * thrown bottle carries a callback that spawns the next stage on the landing cell, so that cell is
 * fixed at the throw and captured by value. The second phase is steered by two flags: the cloud's
 * and the key's callbacks set them, and the program reads and resets them once a lap. AddAttacks
 * fills the table for the first phase and registers all three programs.
 */
#include "game/enemy/WitchMage.h"

#include "engine/Random.h"
#include "game/attacks/bullets/AttackMaker.h"
#include "game/attacks/sequence/Script.h"
#include "game/common/FieldPositionHelper.h"

namespace enemy {

using namespace attacks::sequence::script;
using attacks::bullets::AttackMaker;
using basis::AttacksHolder;
using ::common::FieldPositionHelper;

WitchMage::Item WitchMage::GetFirstAttack() {
    return Repeat({Wait(0.8f), Lazy([this] { return _firstRandomAttacks->GetAttack(); })});
}

WitchMage::Item WitchMage::GetSimpleAttack() {
    // Built when the table is drawn, so it aims at the player's cell of that moment.
    if (!simpleBottle) return nullptr;
    return AttackMaker::FromToAttackSequence(*simpleBottle, PlayerCell(), 1, nullptr, nullptr);
}

WitchMage::Item WitchMage::GetAttackWithParts() {
    return Lazy([this]() -> Item {
        // The draw gives -1 or 0. With -1 the bottle lands at -1 and splits to 0 and -2, so one
        // part flies at the player's cell; with 0 it lands on that cell and splits to 1 and -1.
        int o = engine::Random::Range(-1, 1);
        data::PositionData landing = FieldPositionHelper::FindPlayerPos(o);
        std::vector<data::PositionData> targets{FieldPositionHelper::FindPlayerPos(o + 1),
                                                FieldPositionHelper::FindPlayerPos(o - 1)};
        if (!fragBottle) return nullptr;
        return AttackMaker::FromToAttackSequence(*fragBottle, landing, [this, landing, targets] { SpawnParts(landing, targets); });
    });
}

WitchMage::Item WitchMage::GetAttackWithParts(const data::PositionData& positionData) {
    // Unlike the version above, this one is not run inside a Lazy of its own: the item goes
    // straight into BombVolley's list, so a missing template gives an empty step.
    if (!fragBottle) return Do([] {});
    std::vector<data::PositionData> targets{FieldPositionHelper::NextClockwise(positionData),
                                            FieldPositionHelper::NextCounterclockwise(positionData)};
    return AttackMaker::FromToAttackSequence(*fragBottle, positionData,
                                             [this, positionData, targets] { SpawnParts(positionData, targets); });
}

void WitchMage::SpawnParts(const data::PositionData& fromPos, const std::vector<data::PositionData>& toPos) {
    if (!partBullet) return;
    for (const data::PositionData& target : toPos) AttackMaker::FromToAttackOnce(*partBullet, fromPos, target, 1, nullptr, nullptr);
}

WitchMage::Item WitchMage::GetSecondAttack() {
    return Repeat({
        Do([this] {
            // Reset before anything is thrown. Left true from the last lap, it would end the new
            // barrage at once.
            _needToRestartSecondAttack = false;
            // Also ends the open spell after a caught key, as the shield stays down until the next
            // lap gets here.
            ShowShield(true);
        }),
        Lazy([this]() -> Item {
            data::PositionData target = FieldPositionHelper::FindPlayerPos(6);
            if (!cloudBottle) return nullptr;
            return AttackMaker::FromToAttackSequence(*cloudBottle, target, [this, target] { MakeCloudBullet(target); });
        }),
        Wait(0.3f),
        Lazy([this]() -> Item {
            // Looked up again after the wait, so the key lands opposite the player's present cell,
            // which may differ from the cloud's.
            data::PositionData target = FieldPositionHelper::FindPlayerPos(6);
            if (!keyBottle) return nullptr;
            return AttackMaker::FromToAttackSequence(*keyBottle, target, [this, target] { MakeKeyBullet(target); });
        }),
        RepeatUntil([this] { return _needToRestartSecondAttack; },
                    {Wait(1), Lazy([this]() -> Item {
                         if (!simpleBottle) return nullptr;
                         return AttackMaker::FromToAttackSequence(*simpleBottle, PlayerCell(), 0.9f, nullptr, nullptr);
                     })}),
        // The lap's end: a caught key clears the cloud too and leaves her open for two seconds.
        Lazy([this]() -> Item {
            if (_isKeyCough) {
                AttackMaker::DestroyAllBulletsByTag({cloudBullet, keyBullet});
                _isKeyCough = false;
                return Wait(2);
            }
            // Here the cloud ended the barrage. It does not touch the shield, so she stays immune
            // through this second; the uncaught key goes, and the next lap throws a new one.
            AttackMaker::DestroyAllBulletsByTag({keyBullet});
            return Wait(1);
        }),
    });
}

void WitchMage::ShowShield(bool show) {
    // Immunity and the visible shield are switched together; setting only one of them would
    // mislead the player about whether shots count.
    if (health) health->SetIsImmortal(show);
    if (shield) shield->SetActive(show);
}

void WitchMage::MakeCloudBullet(const data::PositionData& positionData) {
    if (!cloudBullet) return;
    AttackMaker::PositionAttackOnce(*cloudBullet, positionData, nullptr, [this] { _needToRestartSecondAttack = true; });
}

void WitchMage::MakeKeyBullet(const data::PositionData& positionData) {
    if (!keyBullet) return;
    AttackMaker::PositionAttackOnce(*keyBullet, positionData, nullptr, [this] {
        _needToRestartSecondAttack = true;
        // Tells the lap's last step which of the two endings this was. The shield drops right
        // away, without waiting for that step.
        _isKeyCough = true;
        ShowShield(false);
    });
}

WitchMage::Item WitchMage::GetThirdAttack() { return Repeat({Lazy([this] { return BombVolley(); }), Wait(2)}); }

WitchMage::Item WitchMage::BombVolley() {
    // With o = 1 the bombs go to 1, 5 and -3, and their flames, one cell to either side, cover
    // nine of the twelve cells. The splitting bottles go to 3, -1 and 7, which are exactly the
    // three left over. With o = -1 the same picture is turned by two cells.
    int o = engine::Random::Value() > 0.5f ? 1 : -1;
    const data::PositionData bombCells[] = {FieldPositionHelper::FindPlayerPos(o), FieldPositionHelper::FindPlayerPos(o + 4),
                                            FieldPositionHelper::FindPlayerPos(o - 4)};
    const data::PositionData splitCells[] = {FieldPositionHelper::FindPlayerPos(o + 2),
                                             FieldPositionHelper::FindPlayerPos(o - 2),
                                             FieldPositionHelper::FindPlayerPos(o + 6)};
    Items items;
    for (const data::PositionData& cell : bombCells)
        items.push_back(bombBottle ? AttackMaker::FromToAttackSequence(*bombBottle, cell, [this, cell] { MakeBombAttack(cell); })
                                   : Do([] {}));
    // Parts the bombs from the splitting bottles, so the cells the flames leave free come under
    // fire later than the rest.
    items.push_back(Wait(1));
    for (const data::PositionData& cell : splitCells) items.push_back(GetAttackWithParts(cell));
    return Once(std::move(items));
}

void WitchMage::MakeBombAttack(const data::PositionData& playerPos) {
    if (!bombBullet) return;
    // When the bomb goes off, flames on its cell and both neighbours.
    AttackMaker::PositionAttackOnce(*bombBullet, playerPos, [this, playerPos] {
        if (!placedFlameBullet) return;
        AttackMaker::PositionAttackOnce(*placedFlameBullet, {FieldPositionHelper::NextCounterclockwise(playerPos), playerPos,
                                                             FieldPositionHelper::NextClockwise(playerPos)});
    }, nullptr);
}

void WitchMage::AddAttacks(AttacksHolder& attacksHolder) {
    // Both entries are functions, so the aim is taken at each draw and not here at set-up.
    _firstRandomAttacks->AddAttack([this] { return GetSimpleAttack(); }, 0.7f, 2);
    _firstRandomAttacks->AddAttack([this] { return GetAttackWithParts(); }, 0.3f, 1);

    attacksHolder.AddAttack(1, GetFirstAttack());
    // The shielded phase spans only the tenth of her health between 0.6 and 0.5, and it can be
    // worn away only while a caught key has the shield down.
    attacksHolder.AddAttack(0.6f, GetSecondAttack());
    attacksHolder.AddAttack(0.5f, GetThirdAttack());
}

}  // namespace enemy
