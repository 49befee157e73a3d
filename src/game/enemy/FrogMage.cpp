/*
 * Builds a boss's three looping attack programs and hands them to the holder together, each with
 * the health share it belongs to. The first two put a one-second wait before each aimed shot or
 * drop. The third keeps a running angle in _lastAngle, which one lazy step turns and the next only
 * reads, so their order within the lap matters.
 */
#include "game/enemy/FrogMage.h"

#include "engine/Random.h"
#include "game/attacks/sequence/Script.h"
#include "game/common/FieldPositionHelper.h"

namespace enemy {

using namespace attacks::sequence::script;
using basis::AttacksHolder;
using ::common::FieldPositionHelper;

namespace {
constexpr int SpiralStepAngle = 10;
}  // namespace

FrogMage::Item FrogMage::GetFirstAttack() { return Repeat({Wait(1), GetAngleAttack()}); }

FrogMage::Item FrogMage::GetSecondAttack() {
    return Repeat({Wait(1), GetAngleAttack(), Wait(1), GetPositionAttack()});
}

FrogMage::Item FrogMage::GetThirdAttack() {
    bool isClockwise = engine::Random::Value() > 0.5f;
    int turn = isClockwise ? SpiralStepAngle : -SpiralStepAngle;
    // The inner loop has no end, so the start angle is taken from the field only once. From 90
    // with a turn of 10, the laps aim at 100 and 280, then at 110 and 290.
    return Repeat({
        Once({Do([this] { _lastAngle = FieldPositionHelper::FindPlayerPos(3).angle; })}),
        Repeat({
            Wait(0.1f),
            Lazy([this, turn] {
                _lastAngle += turn;
                return GetAngleAttack(static_cast<float>(_lastAngle));
            }),
            // The opposite arm, without turning again.
            Lazy([this, isClockwise] { return GetAngleAttack(static_cast<float>(_lastAngle + (isClockwise ? 180 : -180))); }),
        }),
    });
}

FrogMage::Item FrogMage::GetAngleAttack() { return ShotAtPlayer(simpleBullet, 0.8f); }

FrogMage::Item FrogMage::GetAngleAttack(float angle) {
    data::PositionData point(static_cast<int>(angle), FieldPositionHelper::GetDirtyPlayerPositionByAngle(angle));
    return ShotAt(simpleBullet, point);
}

FrogMage::Item FrogMage::GetPositionAttack() { return PlaceOnPlayer(fallingBullet); }

void FrogMage::AddAttacks(AttacksHolder& attacksHolder) {
    attacksHolder.AddAttack(1, GetFirstAttack());
    attacksHolder.AddAttack(0.8f, GetSecondAttack());
    attacksHolder.AddAttack(0.3f, GetThirdAttack());
}

}  // namespace enemy
