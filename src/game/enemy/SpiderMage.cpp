/*
 * Assembles the spider's three programs and the callbacks that chain one bullet into the next. In
 * the first, a bomb either is shot, which damages the cocoon and the health, or lands and is
 * relaunched as a second bullet that ends in fire. The second lifts the immortality set in
 * AddAttacks, fires three rings and then draws from a table of shield attacks without end. The
 * third closes bubbles in on the player. Cells are chosen inside Lazy steps, so each lap aims at
 * where the player stands as it begins.
 */
#include "game/enemy/SpiderMage.h"

#include <cmath>

#include "engine/Random.h"
#include "engine/RandomGenerator.h"
#include "game/attacks/PatternMaker.h"
#include "game/attacks/sequence/Script.h"
#include "game/common/FieldPositionHelper.h"

namespace enemy {

using namespace attacks::sequence::script;
using attacks::PatternMaker;
using basis::AttacksHolder;
using ::common::FieldLayer;
using ::common::FieldPositionHelper;

SpiderMage::Item SpiderMage::GetFirstAttack() {
    return Repeat({Wait(1.5f), Lazy([this] { return SpawnProtectedBulletAttackSequence(); })});
}

SpiderMage::Item SpiderMage::SpawnProtectedBulletAttackSequence() {
    int a = engine::Random::Range(1, 3);
    float v = engine::Random::Value();
    data::PositionData target = AroundPlayer(v > 0.5f ? a : -a);
    // Half-way between the centre and the cell.
    data::PositionData halfWay{target.angle, target.position * 0.5f};
    // The two callbacks are the two fates of the bomb: landing half-way sends the next bullet on
    // to the target, a hit costs health instead. Both cells are captured by value because the
    // callbacks run after this function has returned.
    return ShotAt(bombBullet, halfWay,
                  {.onLand = [this, halfWay, target] { SpawnProtectedBulletPart(halfWay, target); },
                   .onHit = [this] {
                       if (cocoon) cocoon->NextState();
                       if (health) health->Damage(_bombBulletDamage, true);
                   }});
}

void SpiderMage::SpawnProtectedBulletPart(const data::PositionData& from, const data::PositionData& to) {
    // The outer cell is copied into the callback, as the reference passed in may be gone by the
    // time the bullet lands.
    ShootNow(blockedBombBullet, to, {.from = from, .onLand = [this, to] {
                                         PlaceNow(bombFireBullet, {to, FieldPositionHelper::NextClockwise(to),
                                                                   FieldPositionHelper::NextCounterclockwise(to)});
                                     }});
}

SpiderMage::Item SpiderMage::GetSecondAttack() {
    return Once({
        Do([this] {
            // Immortality has to end with this phase's opening step; the shots that bring the
            // health down to the next threshold could not hurt the spider otherwise.
            FadeTo(enemySprite, 1, 1);
            if (cocoon) cocoon->PlayDestroyingAnimation();
            if (health) health->SetIsImmortal(false);
        }),
        Once({Wait(1), GetCircleAttack(true), Wait(1), GetCircleAttack(false), Wait(1), GetCircleAttack(false), Wait(1)}),
        Wait(1),
        Repeat({Lazy([this] { return _firstAttackRandomAttacks->GetAttack(); })}),
    });
}

SpiderMage::Item SpiderMage::GetCircleAttack(bool isFirst) {
    return Lazy([this, isFirst] {
        float v = engine::Random::Value();
        // A generator of its own for this draw, seeded from the shared one so a seeded run repeats it.
        engine::RandomGenerator generator(engine::Random::NextSeed());
        int a = generator.Range(0, 3);
        int b = v > 0.5f ? -1 : 1;
        // Eleven of the ring's twelve cells are shot at, and the one just before the start stays
        // free. The first ring starts at 1 and spares the player's own cell. Later ones spare
        // offset a * b: with a = 2 and b = 1 the start is 3 and the gap 2; with b = -1 the start
        // is -1 and the gap -2.
        return Once({ShotsAt(spiderBullet, PatternMaker::MakeSequencePattern(isFirst ? 1 : (a + b) * b, 11, true))});
    });
}

SpiderMage::Item SpiderMage::Shield(const data::PositionData& cell, float speedScale) {
    return ShotAt(movingShieldBullet, cell, {.speed = speedScale});
}

SpiderMage::Item SpiderMage::GetMovingShieldThreePointsAttack() {
    return Once({
        Lazy([this] {
            bool isClockwise = engine::Random::Value() > 0.5f;
            // Covers the player's cell and the next two on one side: offsets 0, 1, 2 clockwise or
            // 0, -1, -2 the other way.
            return ShotsAt(movingShieldBullet, PatternMaker::MakeSequencePattern(0, 3, FieldLayer::Far, isClockwise));
        }),
        Wait(1),
    });
}

SpiderMage::Item SpiderMage::GetMovingShieldTwoPointsAttack() {
    return Lazy([this] {
        return Once({Shield(AroundPlayer(2), 1), Shield(AroundPlayer(-2), 1), Shield(PlayerCell(), 1), Wait(1)});
    });
}

SpiderMage::Item SpiderMage::GetMovingShieldThreePointsWithDelayAttack() {
    return Lazy([this] {
        // The player's cell is read before the half-second wait, so the last, faster shield flies
        // at where the player stood when the attack was built.
        return Once({Shield(AroundPlayer(1), 1), Shield(AroundPlayer(-1), 1), Wait(0.5f), Shield(PlayerCell(), 1.1f),
                     Wait(1)});
    });
}

SpiderMage::Item SpiderMage::GetThirdAttack() {
    return Once({
        Do([this] { ClearBullets({movingShieldBullet}); }),
        Wait(1),
        Repeat({Lazy([this] { return GetFloatingAttackSequence(); })}),
    });
}

SpiderMage::Item SpiderMage::GetFloatingAttackSequence() {
    auto pair = [this](int k) { return GetSpawnTwoFloatingBulletsCallback({AroundPlayer(k), AroundPlayer(-k)}); };
    // All cells are fixed now, so the ring closes on the player's position at the start of the
    // lap. Five pairs and the last bubble fill eleven of twelve cells; offset 6, opposite the
    // player, stays free. The waits put the last bubble 1.5 s after the first pair.
    Item five = pair(5), four = pair(4), three = pair(3), two = pair(2), one = pair(1);
    Item last = PlaceOn(floatingBullet, PlayerCell());
    return Once({five, Wait(0.3f), four, Wait(0.3f), three, Wait(0.3f), two, Wait(0.3f), one, Wait(0.3f), last, Wait(2)});
}

SpiderMage::Item SpiderMage::GetSpawnTwoFloatingBulletsCallback(std::vector<data::PositionData> positionData) {
    return Do([this, positionData = std::move(positionData)] {
        for (const data::PositionData& cell : positionData) PlaceNow(floatingBullet, cell);
    });
}

void SpiderMage::AddAttacks(AttacksHolder& attacksHolder) {
    // Shots cannot hurt it inside the cocoon.
    if (health) health->SetIsImmortal(true);
    // Three burst bombs take at least the fifth of its health down to 80 %; the
    // figure is reckoned in single precision, where 1 - 0.8 is 0.19999999.
    float share = 1.0f - 0.8f;
    // Rounded up so that three hits are enough: a count of 100 gives 6.67, hence 7 a bomb, and
    // three take 21 and leave 79, below the threshold of 80.
    _bombBulletDamage = health ? static_cast<int>(std::ceil(static_cast<float>(health->HealthCount()) * share / 3.0f)) : 0;
    attacksHolder.AddAttack(1, GetFirstAttack());
    attacksHolder.AddAttack(0.8f, GetSecondAttack());
    attacksHolder.AddAttack(0.35f, GetThirdAttack());

    // The table can be filled after GetSecondAttack() has built its program, because that program
    // consults it only while running. Functions are registered rather than finished items, so
    // cells are chosen when an attack is built. The shares add up to 1.
    _firstAttackRandomAttacks->AddAttack([this] { return GetMovingShieldThreePointsAttack(); }, 0.3f, 3);
    _firstAttackRandomAttacks->AddAttack([this] { return GetMovingShieldTwoPointsAttack(); }, 0.3f, 3);
    _firstAttackRandomAttacks->AddAttack([this] { return GetMovingShieldThreePointsWithDelayAttack(); }, 0.4f, 3);
}

}  // namespace enemy
