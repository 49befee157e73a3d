/*
 * Two phases draw from pools of attacks; the last is driven by _isKeyCaught. The flag starts true,
 * so that phase opens with an ice wall and a key; while it is false, laps drop two falling spikes
 * instead, until the key's callback sets it again. Cell lookups sit behind Lazy so that they use
 * the player's place when the step comes up, not when AddAttacks builds the program.
 */
#include "game/enemy/FrozenMage.h"

#include "engine/Random.h"
#include "game/attacks/PatternMaker.h"
#include "game/attacks/bullets/AttackMaker.h"
#include "game/attacks/sequence/Script.h"
#include "game/common/FieldPositionHelper.h"

namespace enemy {

using namespace attacks::sequence::script;
using attacks::PatternMaker;
using attacks::bullets::AttackMaker;
using basis::AttacksHolder;
using ::common::FieldLayer;
using ::common::FieldPositionHelper;

FrozenMage::Item FrozenMage::GetFirstAttack() {
    return Repeat({Wait(1), Lazy([this] { return _firstRandomAttacks->GetAttack(); })});
}

FrozenMage::Item FrozenMage::GetSecondAttack() {
    return Repeat({Wait(1), Lazy([this] { return _secondRandomAttacks->GetAttack(); })});
}

FrozenMage::Item FrozenMage::GetThirdAttack() {
    return Repeat({Lazy([this]() -> Item {
        if (!_isKeyCaught) return GetTwoRandomFallingSpikesAttack();
        // Cleared before the wall is built; left set, the next lap would build another wall
        // without the key being caught.
        _isKeyCaught = false;
        return GetBuildWallWithKeyAttack();
    })});
}

FrozenMage::Item FrozenMage::GetSimpleAttack() { return ShotAtPlayer(simpleBullet); }

FrozenMage::Item FrozenMage::GetCircleAttack() {
    return Lazy([this]() -> Item {
        float v = engine::Random::Value();
        int a = engine::Random::Range(0, 3);
        int b = v > 0.5f ? -1 : 1;
        // The gap lies a cells from the player on side b. As b is 1 or -1, (b + a) * b equals 1 +
        // a * b, one cell past the gap. With a = 2 and b = -1 the gap is -2 and the ring runs from
        // -1 to 9; 10 would be the gap again.
        const data::PositionData& gap = FieldPositionHelper::FindPlayerPos(b * a);
        // Eleven cells clockwise from the one after the gap: every cell but the gap.
        PatternMaker::Pattern ring = PatternMaker::MakeSequencePattern((b + a) * b, 11, true);
        // Ring and decoy go together: with either template missing nothing is fired.
        if (!simpleBullet || !fakeBullet) return nullptr;
        return Once({
            AttackMaker::FromToAttackSequence(*simpleBullet, std::move(ring), 1.4f, 0),
            AttackMaker::FromToAttackSequence(*fakeBullet, gap, 1.4f, nullptr, nullptr),
        });
    });
}

FrozenMage::Item FrozenMage::GetRotatingAttack() {
    return Lazy([this]() -> Item {
        // The whole list is built as the step starts, so the six outer cells are fixed then and
        // later pairs do not follow a moving player.
        return Once({
            MakePlacedRotatingAttack(-1), MakePlacedRotatingAttack(1), Wait(0.05f),
            MakePlacedRotatingAttack(-2), MakePlacedRotatingAttack(2), Wait(0.05f),
            MakePlacedRotatingAttack(-3), MakePlacedRotatingAttack(3), Wait(0.5f),
            fallingBullet ? AttackMaker::PositionAttackSequence(*fallingBullet, PlayerCell(), nullptr, nullptr) : Do([] {}),
            Wait(0.5f),
        });
    });
}

FrozenMage::Item FrozenMage::MakePlacedRotatingAttack(int offset) {
    // A step that does nothing keeps the list and its waits intact when the template is missing.
    if (!rotatingFallingBullet) return Do([] {});
    return AttackMaker::FromToAttackSequence(*rotatingFallingBullet, PlayerCell(), FieldPositionHelper::FindPlayerPos(offset),
                                             1, nullptr);
}

FrozenMage::Item FrozenMage::GetTwoRandomFallingSpikesAttack() {
    int a = engine::Random::Range(4, 6);
    float v = engine::Random::Value();
    // The same 1.1 seconds as below, since laps without a wall have no other wait.
    if (!fallingBullet) return Wait(1.1f);
    return Once({
        AttackMaker::PositionAttackSequence(*fallingBullet, FieldPositionHelper::FindPlayerPos(v > 0.5f ? -a : a), nullptr,
                                            nullptr),
        AttackMaker::PositionAttackSequence(*fallingBullet, PlayerCell(), nullptr, nullptr),
        Wait(1.1f),
    });
}

FrozenMage::Item FrozenMage::GetBuildWallWithKeyAttack() {
    // The wall's cells are those of the lap's start: all twelve inner cells, from three counter-clockwise of the player.
    Item wall = blockBullet ? AttackMaker::PositionAttackSequence(
                                  *blockBullet, PatternMaker::MakeSequencePattern(-3, 12, FieldLayer::Near, false), 0.01f)
                            : Do([] {});
    return Once({
        Wait(1.5f),
        wall,
        GetWallKeyAttack([this] {
            _isKeyCaught = true;
            FieldPositionHelper::ClearAllPositions(FieldLayer::Near, false);
        }),
    });
}

FrozenMage::Item FrozenMage::GetWallKeyAttack(std::function<void()> onDestroyCallback) {
    // Without a key the callback is dropped, so the flag stays false and the laps go on with
    // spikes alone.
    if (!key) return Do([] {});
    // The cell opposite the player is found when the step is made, at the lap's start.
    return AttackMaker::PositionAttackSequence(*key, FieldPositionHelper::FindPlayerPos(-6), nullptr,
                                               std::move(onDestroyCallback));
}

void FrozenMage::AddAttacks(AttacksHolder& attacksHolder) {
    // The pools take functions, not ready attacks, so an attack can be built when it is drawn.
    _firstRandomAttacks->AddAttack([this] { return GetSimpleAttack(); }, 0.25f, 2);
    _firstRandomAttacks->AddAttack([this] { return GetCircleAttack(); }, 0.75f, 2);
    _secondRandomAttacks->AddAttack([this] { return GetSimpleAttack(); }, 0.75f, 2);
    _secondRandomAttacks->AddAttack([this] { return GetRotatingAttack(); }, 0.25f, 1);

    attacksHolder.AddAttack(1, GetFirstAttack());
    attacksHolder.AddAttack(0.8f, GetSecondAttack());
    attacksHolder.AddAttack(0.3f, GetThirdAttack());
}

void FrozenMage::OnDestroyed() {
    PhasedEnemyBase::OnDestroyed();
    // No ice of this fight may hold a cell into the next one.
    FieldPositionHelper::ClearAllPositions(true);
}

}  // namespace enemy
