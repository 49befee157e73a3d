/*
 * Builds three looping programs whose attacks are mostly chosen or drawn at the moment they are
 * reached, through Lazy steps. The first two phases ask a random set for their next attack, and
 * AddAttacks fills both sets. The last phase is steered by _isKeyCaught: the key's hit callback
 * raises it, and the next lap lowers it again and builds a new wall.
 */
#include "game/enemy/FrozenMage.h"

#include "engine/Random.h"
#include "game/attacks/PatternMaker.h"
#include "game/attacks/sequence/Script.h"
#include "game/common/FieldPositionHelper.h"

namespace enemy {

using namespace attacks::sequence::script;
using attacks::PatternMaker;
using basis::AttacksHolder;
using ::common::FieldLayer;
using ::common::FieldPositionHelper;

FrozenMage::Item FrozenMage::GetFirstAttack() {
    return Repeat({Wait(1), Lazy([this] { return _firstRandomAttacks->GetAttack(); })});
}

FrozenMage::Item FrozenMage::GetSecondAttack() {
    return Repeat({Wait(1), Lazy([this] { return _secondRandomAttacks->GetAttack(); })});
}

// The flag starts as true, so the first lap builds the wall. It is lowered before the wall is
// built, so the laps after that drop icicles until the key's callback raises it again.
FrozenMage::Item FrozenMage::GetThirdAttack() {
    return Repeat({Lazy([this]() -> Item {
        if (!_isKeyCaught) return GetTwoRandomFallingSpikesAttack();
        _isKeyCaught = false;
        return GetBuildWallWithKeyAttack();
    })});
}

FrozenMage::Item FrozenMage::GetSimpleAttack() { return ShotAtPlayer(simpleBullet); }

FrozenMage::Item FrozenMage::GetCircleAttack() {
    return Lazy([this] {
        float v = engine::Random::Value();
        int a = engine::Random::Range(0, 3);
        // b is the side and a the distance of the gap. As b * b is 1, the ring starts at b * a +
        // 1, just clockwise of the gap: with b = -1 and a = 2 the gap is at -2 and the ring runs
        // from -1 to 9, leaving out 10, which is -2 again on twelve cells.
        int b = v > 0.5f ? -1 : 1;
        const data::PositionData& gap = AroundPlayer(b * a);
        // Eleven cells clockwise from the one after the gap: every cell but the gap.
        PatternMaker::Pattern ring = PatternMaker::MakeSequencePattern((b + a) * b, 11, true);
        return Once({ShotsAt(simpleBullet, std::move(ring), {.speed = 1.4f}), ShotAt(fakeBullet, gap, {.speed = 1.4f})});
    });
}

FrozenMage::Item FrozenMage::GetRotatingAttack() {
    // The offsets are resolved while this step is being made, so all three pairs spread from one
    // and the same cell even if the player moves during the waits.
    return Lazy([this] {
        return Once({
            MakePlacedRotatingAttack(-1), MakePlacedRotatingAttack(1), Wait(0.05f),
            MakePlacedRotatingAttack(-2), MakePlacedRotatingAttack(2), Wait(0.05f),
            MakePlacedRotatingAttack(-3), MakePlacedRotatingAttack(3), Wait(0.5f),
            PlaceOn(fallingBullet, PlayerCell()),
            Wait(0.5f),
        });
    });
}

FrozenMage::Item FrozenMage::MakePlacedRotatingAttack(int offset) {
    return ShotAt(rotatingFallingBullet, AroundPlayer(offset), {.from = PlayerCell()});
}

FrozenMage::Item FrozenMage::GetTwoRandomFallingSpikesAttack() {
    int a = engine::Random::Range(4, 6);
    float v = engine::Random::Value();
    // The wait at the end paces the last phase, whose loop has no pause of its own between laps.
    return Once({PlaceOn(fallingBullet, AroundPlayer(v > 0.5f ? -a : a)), PlaceOn(fallingBullet, PlayerCell()), Wait(1.1f)});
}

FrozenMage::Item FrozenMage::GetBuildWallWithKeyAttack() {
    // The wall's cells are those of the lap's start: all twelve inner cells, from three counter-clockwise of the player.
    Item wall = PlaceOn(blockBullet, PatternMaker::MakeSequencePattern(-3, 12, FieldLayer::Near, false), 0.01f);
    return Once({
        Wait(1.5f),
        wall,
        GetWallKeyAttack([this] {
            // This runs whenever the key is hit, possibly in the middle of an icicle lap. That lap
            // still plays to its end, and the next one sees the flag.
            _isKeyCaught = true;
            FieldPositionHelper::ClearAllPositions(FieldLayer::Near, false);
        }),
    });
}

FrozenMage::Item FrozenMage::GetWallKeyAttack(std::function<void()> onDestroyCallback) {
    // The cell opposite the player is found when the step is made, at the lap's start.
    return PlaceOn(key, AroundPlayer(-6), {.onHit = std::move(onDestroyCallback)});
}

void FrozenMage::AddAttacks(AttacksHolder& attacksHolder) {
    // The sets are given functions instead of finished steps, so an attack can be built with fresh
    // draws when it is picked.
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
