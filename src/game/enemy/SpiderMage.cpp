/*
 * Builds the programs of a boss that cannot be shot in its first phase and has to be worn down by
 * its own bombs. AddAttacks makes the spider immortal, works out the damage of one burst bomb and
 * registers the three phases; the start of the second phase lifts the immortality again. Bombs and
 * fire are chained through callbacks: each stage launches the next one when it ends. Cells are
 * mostly looked up inside Lazy, so every new attack aims at where the player is when it begins.
 */
#include "game/enemy/SpiderMage.h"

#include <cmath>

#include "engine/Random.h"
#include "engine/RandomGenerator.h"
#include "game/attacks/PatternMaker.h"
#include "game/attacks/bullets/AttackMaker.h"
#include "game/attacks/bullets/core/state/processors/common/impl/ViewTweens.h"
#include "game/attacks/sequence/Script.h"
#include "game/common/FieldPositionHelper.h"

namespace enemy {

using namespace attacks::sequence::script;
using attacks::PatternMaker;
using attacks::bullets::AttackMaker;
using basis::AttacksHolder;
using ::common::FieldLayer;
using ::common::FieldPositionHelper;

SpiderMage::Item SpiderMage::GetFirstAttack() {
    return Repeat({Wait(1.5f), Lazy([this] { return SpawnProtectedBulletAttackSequence(); })});
}

SpiderMage::Item SpiderMage::SpawnProtectedBulletAttackSequence() {
    // The upper bound is left out, so a is 1 or 2 and the target is -2, -1, 1 or 2 cells from the
    // player, not the player's own cell.
    int a = engine::Random::Range(1, 3);
    float v = engine::Random::Value();
    data::PositionData target = FieldPositionHelper::FindPlayerPos(v > 0.5f ? a : -a);
    // Half-way between the centre and the cell.
    data::PositionData halfWay{target.angle, target.position * 0.5f};
    if (!bombBullet) return nullptr;
    // The two callbacks are the bomb's two fates. The first sends it on to the target cell; the
    // second is for a burst bomb and is the one place in this class that takes health, which is
    // how the spider gets down to the second phase.
    return AttackMaker::FromToAttackSequence(
        *bombBullet, halfWay, 1, [this, halfWay, target] { SpawnProtectedBulletPart(halfWay, target); },
        [this] {
            if (cocoon) cocoon->NextState();
            if (health) health->Damage(_bombBulletDamage, true);
        });
}

void SpiderMage::SpawnProtectedBulletPart(const data::PositionData& from, const data::PositionData& to) {
    if (!blockedBombBullet) return;
    // Launched directly and not returned as an item, so the running program does not wait for this
    // second leg. The target is captured by value because the callback runs after this call has
    // returned.
    AttackMaker::FromToAttackOnce(*blockedBombBullet, from, to, 1, [this, to] {
        if (!bombFireBullet) return;
        AttackMaker::PositionAttackOnce(*bombFireBullet,
                                        {to, FieldPositionHelper::NextClockwise(to), FieldPositionHelper::NextCounterclockwise(to)});
    }, nullptr);
}

SpiderMage::Item SpiderMage::GetSecondAttack() {
    return Once({
        Do([this] {
            if (enemySprite)
                attacks::bullets::core::state::processors::common::impl::ViewTweens::Fade(*enemySprite, 1, 1);
            if (cocoon) cocoon->PlayDestroyingAnimation();
            // Undoes what AddAttacks set, so that from here on ordinary shots can bring the health
            // down to the third phase.
            if (health) health->SetIsImmortal(false);
        }),
        Once({Wait(1), GetCircleAttack(true), Wait(1), GetCircleAttack(false), Wait(1), GetCircleAttack(false), Wait(1)}),
        Wait(1),
        Repeat({Lazy([this] { return _firstAttackRandomAttacks->GetAttack(); })}),
    });
}

SpiderMage::Item SpiderMage::GetCircleAttack(bool isFirst) {
    return Lazy([this, isFirst]() -> Item {
        float v = engine::Random::Value();
        // A generator of its own for this draw, seeded from the shared one so a seeded run repeats it.
        engine::RandomGenerator generator(engine::Random::NextSeed());
        // On a ring of twelve, eleven shots clockwise from a start cell leave only the cell before
        // it open. The first ring starts at 1, so its gap is the player's own cell. Later ones
        // start at (a + b) * b, which is a * b + 1, so the gap lies a cells to the side that b
        // picks: a = 2 and b = -1 start at -1, cover -1 to 9 and leave -2 open.
        int a = generator.Range(0, 3);
        int b = v > 0.5f ? -1 : 1;
        if (!spiderBullet) return nullptr;
        return Once({AttackMaker::FromToAttackSequence(
            *spiderBullet, PatternMaker::MakeSequencePattern(isFirst ? 1 : (a + b) * b, 11, true), 1, 0)});
    });
}

SpiderMage::Item SpiderMage::Shield(const data::PositionData& cell, float speedScale) {
    // Callers put the result straight into a list, so a missing template gives an empty step and
    // not null.
    if (!movingShieldBullet) return Do([] {});
    return AttackMaker::FromToAttackSequence(*movingShieldBullet, cell, speedScale, nullptr, nullptr);
}

SpiderMage::Item SpiderMage::GetMovingShieldThreePointsAttack() {
    return Once({
        Lazy([this]() -> Item {
            if (!movingShieldBullet) return nullptr;
            bool isClockwise = engine::Random::Value() > 0.5f;
            // Three neighbouring cells at the same moment: the player's own and the next two on
            // the side drawn.
            return AttackMaker::FromToAttackSequence(
                *movingShieldBullet, PatternMaker::MakeSequencePattern(0, 3, FieldLayer::Far, isClockwise), 1, 0);
        }),
        Wait(1),
    });
}

SpiderMage::Item SpiderMage::GetMovingShieldTwoPointsAttack() {
    return Lazy([this] {
        // Three shields in spite of the name: two cells to either side and the player's own cell,
        // with the cells at 1 and -1 left free.
        return Once({Shield(FieldPositionHelper::FindPlayerPos(2), 1), Shield(FieldPositionHelper::FindPlayerPos(-2), 1),
                     Shield(PlayerCell(), 1), Wait(1)});
    });
}

SpiderMage::Item SpiderMage::GetMovingShieldThreePointsWithDelayAttack() {
    return Lazy([this] {
        // The whole list is built before the wait begins, so the last shield goes to the cell the
        // player had at the start, not to the one reached half a second later.
        return Once({Shield(FieldPositionHelper::FindPlayerPos(1), 1), Shield(FieldPositionHelper::FindPlayerPos(-1), 1),
                     Wait(0.5f), Shield(PlayerCell(), 1.1f), Wait(1)});
    });
}

SpiderMage::Item SpiderMage::GetThirdAttack() {
    // Clears shields left over from the second phase before the floating bullets begin.
    return Once({
        Do([this] { AttackMaker::DestroyAllBulletsByTag({movingShieldBullet}); }),
        Wait(1),
        Repeat({Lazy([this] { return GetFloatingAttackSequence(); })}),
    });
}

SpiderMage::Item SpiderMage::GetFloatingAttackSequence() {
    auto pair = [this](int k) {
        return GetSpawnTwoFloatingBulletsCallback({FieldPositionHelper::FindPlayerPos(k), FieldPositionHelper::FindPlayerPos(-k)});
    };
    // All pairs are fixed here, so they close in on the cell the player had at the start. Five
    // pairs and the last bullet take eleven of the twelve cells; the one opposite, at 6, stays
    // free.
    Item five = pair(5), four = pair(4), three = pair(3), two = pair(2), one = pair(1);
    Item last = floatingBullet ? AttackMaker::PositionAttackSequence(*floatingBullet, PlayerCell(), nullptr, nullptr)
                               : Do([] {});
    return Once({five, Wait(0.3f), four, Wait(0.3f), three, Wait(0.3f), two, Wait(0.3f), one, Wait(0.3f), last, Wait(2)});
}

SpiderMage::Item SpiderMage::GetSpawnTwoFloatingBulletsCallback(std::vector<data::PositionData> positionData) {
    // The list is moved into the action, which runs long after the caller's temporary has gone.
    return Do([this, positionData = std::move(positionData)] {
        if (!floatingBullet) return;
        for (const data::PositionData& cell : positionData)
            AttackMaker::PositionAttackOnce(*floatingBullet, cell, nullptr, nullptr);
    });
}

void SpiderMage::AddAttacks(AttacksHolder& attacksHolder) {
    // Shots cannot hurt it inside the cocoon.
    if (health) health->SetIsImmortal(true);
    // Three burst bombs take at least the fifth of its health down to 80 %; the
    // figure is reckoned in single precision, where 1 - 0.8 is 0.19999999.
    float share = 1.0f - 0.8f;
    // Rounding up makes sure that three bombs are enough: 100 health gives about 6.67, so 7 a bomb
    // and 21 in all, past the 20 needed. Without the ceiling three sixes would stop at 18.
    _bombBulletDamage = health ? static_cast<int>(std::ceil(static_cast<float>(health->HealthCount()) * share / 3.0f)) : 0;
    attacksHolder.AddAttack(1, GetFirstAttack());
    attacksHolder.AddAttack(0.8f, GetSecondAttack());
    attacksHolder.AddAttack(0.35f, GetThirdAttack());

    // The table holds functions and not finished items, so each draw builds its attack afresh. It
    // may be filled after GetSecondAttack, which reads it only once its program runs.
    _firstAttackRandomAttacks->AddAttack([this] { return GetMovingShieldThreePointsAttack(); }, 0.3f, 3);
    _firstAttackRandomAttacks->AddAttack([this] { return GetMovingShieldTwoPointsAttack(); }, 0.3f, 3);
    _firstAttackRandomAttacks->AddAttack([this] { return GetMovingShieldThreePointsWithDelayAttack(); }, 0.4f, 3);
}

}  // namespace enemy
