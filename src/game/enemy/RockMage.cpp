/*
 * Builds three attack programs and hands them to AttacksHolder, which starts the first at once and
 * moves on as health falls to the next threshold. All three are assembled up front, so whatever
 * must follow the player or be drawn afresh sits in a Lazy step, evaluated when the program
 * reaches it. The rocks share the field's cells through FieldPositionHelper; steps of the programs
 * clear them, and so does the mage's destruction.
 */
#include "game/enemy/RockMage.h"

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

RockMage::Item RockMage::GetFirstAttack() {
    bool isClockwise = (*_random)->Value() > 0.5f;
    return Repeat({
        Wait(1),
        // Nine shots over the player's cell from one cell behind it, the other way each lap.
        Lazy([this, isClockwise]() mutable {
            // The start lies one cell against the direction of travel: clockwise covers offsets -1
            // to 7, the other way 1 to -7. The flag lives in the mutable closure, which is how it
            // carries over from lap to lap.
            auto sweep = PatternMaker::MakeSequencePattern(isClockwise ? -1 : 1, 9, isClockwise);
            isClockwise = !isClockwise;
            return ShotsAt(simpleBullet, std::move(sweep), {.speed = 1.5f, .every = 0.1f});
        }),
    });
}

RockMage::Item RockMage::GetSecondAttack() { return Repeat({Wait(1), GetAttackWithBlock(3, 0.15f, 1)}); }

RockMage::Item RockMage::GetAttackWithBlock(int blockOffset, float everyShootOffsetInSec, float attacksWaitTime) {
    int leftBlock = -blockOffset;
    int rightBlock = blockOffset;
    int leftStart = 1 - blockOffset;
    int rightStart = blockOffset - 1;
    // With an offset of 3 the rocks stand at -3 and 3, leaving five cells, -2 to 2. A sweep takes
    // four of them, so the left one ends at 1 and spares 2, and the right one spares -2.
    int sweepLength = 2 * blockOffset - 2;
    return Lazy([=, this] {
        Item rocks = PlaceOn(blockingPathBullet, {AroundPlayer(leftBlock), AroundPlayer(rightBlock)});
        // Both sweeps get their cells here, at the start of the lap, so the second still crosses
        // the pen after the player has moved.
        Item leftSweep = GetShootSequenceAttack(AroundPlayer(leftStart), sweepLength, everyShootOffsetInSec, true);
        Item rightSweep = GetShootSequenceAttack(AroundPlayer(rightStart), sweepLength, everyShootOffsetInSec, false);
        bool leftFirst = engine::Random::Value() > 0.5f;
        return Once({
            rocks,
            leftFirst ? leftSweep : rightSweep,
            Wait(attacksWaitTime),
            leftFirst ? rightSweep : leftSweep,
            Wait(attacksWaitTime * 1.2f),
            // The rocks crumble.
            Do([] { FieldPositionHelper::ClearAllPositions(FieldLayer::Far, false); }),
        });
    });
}

RockMage::Item RockMage::GetShootSequenceAttack(const data::PositionData& fromPos, int stepsCount,
                                                float everyShootOffsetInSec, bool isClockwise) {
    return ShotsAt(simpleBullet, PatternMaker::MakeSequencePattern(fromPos, stepsCount, isClockwise),
                   {.speed = 1.2f, .every = everyShootOffsetInSec});
}

RockMage::Item RockMage::GetThirdAttack() { return Repeat({Wait(2), GetBlockAttack()}); }

RockMage::Item RockMage::GetBlockAttack() {
    // The wall's cells are those of the moment the program is built.
    Item wall = PlaceOn(blockingBullet, PatternMaker::MakeSequencePattern(-3, 12, FieldLayer::Near, false), 0.01f);
    // The inner Repeat has no end, so the clearing and the wall before it run once, not before
    // every set of gaps.
    return Repeat({
        Do([] { FieldPositionHelper::ClearAllPositions(false); }),
        wall,
        Wait(1),
        Repeat({Lazy([this] { return GapAttack(); })}),
    });
}

RockMage::Item RockMage::GapAttack() {
    int offset = engine::Random::Range(-1, 1);
    const int offsets[] = {offset, offset + 4, offset - 4};
    PatternMaker::Pattern gaps;
    PatternMaker::Pattern behindGaps;
    for (int o : offsets) {
        gaps.push_back(AroundPlayer(FieldLayer::Near, o));
        behindGaps.push_back(AroundPlayer(o));
    }
    for (const data::PositionData& gap : gaps) FieldPositionHelper::ClearPosition(gap, FieldLayer::Near);
    // Uses the cells opened above; reckoning them again after the volleys would miss the real gaps
    // if the player had moved.
    Item closeAgain = PlaceOn(blockingBullet, gaps);
    auto volley = [&] { return ShotsAt(simpleBullet, behindGaps); };
    return Once({volley(), Wait(1.3f), volley(), Wait(1.3f), volley(), Wait(1.3f), closeAgain, Wait(1)});
}

void RockMage::AddAttacks(AttacksHolder& attacksHolder) {
    // Must come before GetFirstAttack(), which draws from this generator while it builds its
    // program.
    _random->emplace(engine::Random::NextSeed());
    attacksHolder.AddAttack(1, GetFirstAttack());
    attacksHolder.AddAttack(0.7f, GetSecondAttack());
    attacksHolder.AddAttack(0.15f, GetThirdAttack());
}

void RockMage::OnDestroyed() {
    PhasedEnemyBase::OnDestroyed();
    // Nothing of this fight may hold a cell into the next one.
    FieldPositionHelper::ClearAllPositions(true);
}

}  // namespace enemy
