/*
 * Builds the witch's three programs, in which a thrown bottle's landing callback creates what
 * comes next: pieces, a cloud, a key or a bomb. The first program draws its throws from a weighted
 * table. The second is steered by two flags that bullet callbacks set and the program's own steps
 * clear, so the order of those steps matters. The third throws bombs and splitting bottles on a
 * fixed pattern of cells around the player.
 */
#include "game/enemy/WitchMage.h"

#include "engine/Random.h"
#include "game/attacks/sequence/Script.h"
#include "game/common/FieldPositionHelper.h"

namespace enemy {

using namespace attacks::sequence::script;
using basis::AttacksHolder;
using ::common::FieldPositionHelper;

WitchMage::Item WitchMage::GetFirstAttack() {
    return Repeat({Wait(0.8f), Lazy([this] { return _firstRandomAttacks->GetAttack(); })});
}

WitchMage::Item WitchMage::GetSimpleAttack() {
    // Built when the table is drawn, so it aims at the player's cell of that moment.
    return ShotAt(simpleBottle, PlayerCell());
}

WitchMage::Item WitchMage::GetAttackWithParts() {
    return Lazy([this] {
        int o = engine::Random::Range(-1, 1);
        data::PositionData landing = AroundPlayer(o);
        // The pieces' cells are settled at the throw, together with the landing cell, and do not
        // follow the player. With o = -1 the bottle lands beside the player and the pieces go to
        // 0, the player's cell, and -2.
        std::vector<data::PositionData> targets{AroundPlayer(o + 1), AroundPlayer(o - 1)};
        return ShotAt(fragBottle, landing, {.onLand = [this, landing, targets] { SpawnParts(landing, targets); }});
    });
}

WitchMage::Item WitchMage::GetAttackWithParts(const data::PositionData& positionData) {
    std::vector<data::PositionData> targets{FieldPositionHelper::NextClockwise(positionData),
                                            FieldPositionHelper::NextCounterclockwise(positionData)};
    return ShotAt(fragBottle, positionData,
                  {.onLand = [this, positionData, targets] { SpawnParts(positionData, targets); }});
}

void WitchMage::SpawnParts(const data::PositionData& fromPos, const std::vector<data::PositionData>& toPos) {
    for (const data::PositionData& target : toPos) ShootNow(partBullet, target, {.from = fromPos});
}

WitchMage::Item WitchMage::GetSecondAttack() {
    return Repeat({
        Do([this] {
            // Still true from the lap before; left so, it would end the new barrage through
            // RepeatUntil's condition.
            _needToRestartSecondAttack = false;
            ShowShield(true);
        }),
        Lazy([this] {
            // Six steps on a ring of twelve is the opposite cell. The key's step below reads the
            // player's position again, so the two bottles can land on different cells.
            data::PositionData target = AroundPlayer(6);
            return ShotAt(cloudBottle, target, {.onLand = [this, target] { MakeCloudBullet(target); }});
        }),
        Wait(0.3f),
        Lazy([this] {
            data::PositionData target = AroundPlayer(6);
            return ShotAt(keyBottle, target, {.onLand = [this, target] { MakeKeyBullet(target); }});
        }),
        RepeatUntil([this] { return _needToRestartSecondAttack; }, {Wait(1), ShotAtPlayer(simpleBottle, 0.9f)}),
        // The lap's end: a caught key clears the cloud too and leaves her open for two seconds.
        Lazy([this] {
            // The shield already fell when the key was caught, so these two seconds come on top of
            // what was left of the barrage. The next lap's first step raises it again.
            if (_isKeyCough) {
                ClearBullets({cloudBullet, keyBullet});
                _isKeyCough = false;
                return Wait(2);
            }
            ClearBullets({keyBullet});
            return Wait(1);
        }),
    });
}

void WitchMage::ShowShield(bool show) {
    // Immunity and the visible shield change together here; switching one elsewhere would show the
    // player a false state.
    if (health) health->SetIsImmortal(show);
    if (shield) shield->SetActive(show);
}

void WitchMage::MakeCloudBullet(const data::PositionData& positionData) {
    PlaceNow(cloudBullet, positionData, {.onHit = [this] { _needToRestartSecondAttack = true; }});
}

void WitchMage::MakeKeyBullet(const data::PositionData& positionData) {
    PlaceNow(keyBullet, positionData, {.onHit = [this] {
                                           // The first flag ends the barrage, as the cloud's does;
                                           // the second tells the lap's last step that it was the
                                           // key, which earns the longer pause.
                                           _needToRestartSecondAttack = true;
                                           _isKeyCough = true;
                                           ShowShield(false);
                                       }});
}

WitchMage::Item WitchMage::GetThirdAttack() { return Repeat({Lazy([this] { return BombVolley(); }), Wait(2)}); }

WitchMage::Item WitchMage::BombVolley() {
    // Never 0, so no bomb lands on the player's cell, yet that cell is always a neighbour of one
    // and burns. For o = 1 the bombs take 1, 5 and 9 on the ring of twelve and their flames cover
    // all but 3, 7 and 11, which are exactly the cells the splitting bottles are thrown at.
    int o = engine::Random::Value() > 0.5f ? 1 : -1;
    const data::PositionData bombCells[] = {AroundPlayer(o), AroundPlayer(o + 4), AroundPlayer(o - 4)};
    const data::PositionData splitCells[] = {AroundPlayer(o + 2), AroundPlayer(o - 2), AroundPlayer(o + 6)};
    Items items;
    for (const data::PositionData& cell : bombCells)
        items.push_back(ShotAt(bombBottle, cell, {.onLand = [this, cell] { MakeBombAttack(cell); }}));
    items.push_back(Wait(1));
    for (const data::PositionData& cell : splitCells) items.push_back(GetAttackWithParts(cell));
    return Once(std::move(items));
}

void WitchMage::MakeBombAttack(const data::PositionData& playerPos) {
    // When the bomb goes off, flames on its cell and both neighbours.
    PlaceNow(bombBullet, playerPos, {.onEnd = [this, playerPos] {
                                         PlaceNow(placedFlameBullet, {FieldPositionHelper::NextCounterclockwise(playerPos),
                                                                      playerPos, FieldPositionHelper::NextClockwise(playerPos)});
                                     }});
}

void WitchMage::AddAttacks(AttacksHolder& attacksHolder) {
    // The table is filled before the programs are registered, because AddAttack hands over the
    // first one, which draws from it, at once.
    _firstRandomAttacks->AddAttack([this] { return GetSimpleAttack(); }, 0.7f, 2);
    _firstRandomAttacks->AddAttack([this] { return GetAttackWithParts(); }, 0.3f, 1);

    attacksHolder.AddAttack(1, GetFirstAttack());
    attacksHolder.AddAttack(0.6f, GetSecondAttack());
    attacksHolder.AddAttack(0.5f, GetThirdAttack());
}

}  // namespace enemy
