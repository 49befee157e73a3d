#include "game/enemy/FlameMage.h"

#include "engine/Random.h"
#include "game/attacks/PatternMaker.h"
#include "game/attacks/sequence/Script.h"

namespace enemy {

using namespace attacks::sequence::script;
using attacks::PatternMaker;
using attacks::bullets::staticBullet::fire::FireBullet;
using basis::AttacksHolder;

FlameMage::Item FlameMage::GetFirstAttack() { return Repeat({Wait(1), GetSimpleAttack(1)}); }

FlameMage::Item FlameMage::GetSecondAttack() {
    // A second's breath before each lap. The wait is a repeating one: a one-shot wait here
    // would be run again on every lap, each time with a warning in the log.
    return Repeat(Concat({{Wait(1)},
                          GetSimpleAttackSequence(),
                          GetColumnAttack(true),
                          GetSimpleAttackSequence(),
                          GetColumnAttack(false)}));
}

FlameMage::Item FlameMage::GetThirdAttack() {
    return Once({
        Do([this] { ClearField(); }),
        // The way round is drawn as the circle starts.
        Lazy([this] { return GetForeverColumnCircleAttack(longFlame, engine::Random::Value() > 0.5f); }),
    });
}

FlameMage::Item FlameMage::GetSimpleAttack(float speed) { return ShotAtPlayer(simpleBullet, speed); }

FlameMage::Items FlameMage::GetSimpleAttackSequence() {
    return {GetSimpleAttack(1), Wait(1), GetSimpleAttack(1), Wait(1), GetSimpleAttack(1), Wait(1)};
}

FlameMage::Items FlameMage::GetColumnAttack(bool isClockwise) {
    return {GetColumnSequenceAttack(flame, isClockwise), Wait(1)};
}

FlameMage::Item FlameMage::GetColumnSequenceAttack(engine::Ref<FireBullet> bulletTemplate, bool isClockwise) {
    // Clockwise from four cells counter-clockwise of the player onto its cell, or the mirror of that.
    return PlaceOn(
        std::move(bulletTemplate),
        [isClockwise] { return PatternMaker::MakeSequencePattern(isClockwise ? -4 : 4, 5, isClockwise); }, 0.05f);
}

FlameMage::Item FlameMage::GetForeverColumnCircleAttack(engine::Ref<FireBullet> bulletTemplate, bool isClockwise) {
    PatternMaker::Pattern ring = PatternMaker::MakeSequencePattern(isClockwise ? -3 : 3, 12, isClockwise);
    return Repeat({PlaceOn(std::move(bulletTemplate), std::move(ring), 0.5f)});
}

void FlameMage::ClearField() { ClearBullets({flame, simpleBullet}); }

void FlameMage::AddAttacks(AttacksHolder& attacksHolder) {
    attacksHolder.AddAttack(1, GetFirstAttack());
    attacksHolder.AddAttack(0.88f, GetSecondAttack());
    attacksHolder.AddAttack(0.35f, GetThirdAttack());
}

}  // namespace enemy
