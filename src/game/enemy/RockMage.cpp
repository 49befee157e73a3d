/*
 * Builds the attack programs of a boss with three phases. AddAttacks seeds the generator and
 * builds all three programs up front, and Update ticks the current one from then on. Aim that has
 * to follow the player is wrapped in Lazy, so the cells are looked up when the program gets there
 * and not at set-up. The cells that rocks hold are state shared through FieldPositionHelper: the
 * second and third attacks free them as steps of their own, and OnDestroyed frees what is left.
 */
#include "game/enemy/RockMage.h"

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
using common::FieldLayer;
using common::FieldPositionHelper;

RockMage::Item RockMage::GetFirstAttack() {
    // Drawn once, when the program is built. The Lazy below keeps its own copy and flips it, so
    // later laps alternate without another draw.
    bool isClockwise = (*_random)->Value() > 0.5f;
    return Repeat({
        Wait(1),
        // Nine shots over the player's cell from one cell behind it, the other way each lap.
        Lazy([this, isClockwise]() mutable -> Item {
            // Start and direction must come from the same value, so the flip waits until the
            // pattern is made. Clockwise starts at -1 and the other way at 1; either way the
            // second shot falls on the player's cell.
            auto sweep = PatternMaker::MakeSequencePattern(isClockwise ? -1 : 1, 9, isClockwise);
            isClockwise = !isClockwise;
            if (!simpleBullet) return nullptr;
            return AttackMaker::FromToAttackSequence(*simpleBullet, std::move(sweep), 1.5f, 0.1f);
        }),
    });
}

RockMage::Item RockMage::GetSecondAttack() { return Repeat({Wait(1), GetAttackWithBlock(3, 0.15f, 1)}); }

RockMage::Item RockMage::GetAttackWithBlock(int blockOffset, float everyShootOffsetInSec, float attacksWaitTime) {
    // With blockOffset 3 the rocks stand at -3 and 3, and the pen is the five cells from -2 to 2.
    // Each sweep has 2 * 3 - 2 = 4 shots: the left one takes -2 to 1 and leaves 2 open, the right
    // one takes 2 to -1 and leaves -2 open.
    int leftBlock = -blockOffset;
    int rightBlock = blockOffset;
    int leftStart = 1 - blockOffset;
    int rightStart = blockOffset - 1;
    int sweepLength = 2 * blockOffset - 2;
    return Lazy([=, this]() -> Item {
        if (!simpleBullet || !blockingPathBullet) return nullptr;
        // Rocks and both sweeps are reckoned from the player's cell in one go, so the later sweep
        // still fits the pen after the player has moved.
        Item rocks = AttackMaker::PositionAttackSequence(
            *blockingPathBullet, {FieldPositionHelper::FindPlayerPos(leftBlock), FieldPositionHelper::FindPlayerPos(rightBlock)},
            0);
        Item leftSweep = GetShootSequenceAttack(*simpleBullet, FieldPositionHelper::FindPlayerPos(leftStart), sweepLength,
                                                everyShootOffsetInSec, true);
        Item rightSweep = GetShootSequenceAttack(*simpleBullet, FieldPositionHelper::FindPlayerPos(rightStart),
                                                 sweepLength, everyShootOffsetInSec, false);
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

RockMage::Item RockMage::GetShootSequenceAttack(Plain& bulletTemplate, const data::PositionData& fromPos,
                                                int stepsCount, float everyShootOffsetInSec, bool isClockwise) {
    return AttackMaker::FromToAttackSequence(bulletTemplate,
                                             PatternMaker::MakeSequencePattern(fromPos, stepsCount, isClockwise), 1.2f,
                                             everyShootOffsetInSec);
}

RockMage::Item RockMage::GetThirdAttack() { return Repeat({Wait(2), GetBlockAttack()}); }

RockMage::Item RockMage::GetBlockAttack() {
    // The wall's cells are those of the moment the program is built.
    Item wall = blockingBullet ? AttackMaker::PositionAttackSequence(
                                     *blockingBullet, PatternMaker::MakeSequencePattern(-3, 12, FieldLayer::Near, false),
                                     0.01f)
                               : nullptr;
    // The inner Repeat has no end of its own, so clearing the field and raising the wall happen
    // once per start of this program. The empty Do keeps the list free of a null item when there
    // is no wall.
    return Repeat({
        Do([] { FieldPositionHelper::ClearAllPositions(false); }),
        wall ? wall : Do([] {}),
        Wait(1),
        Repeat({Lazy([this] { return GapAttack(); })}),
    });
}

RockMage::Item RockMage::GapAttack() {
    if (!simpleBullet || !blockingBullet) return nullptr;
    // The draw gives -1 or 0, as the upper bound is left out. With -1 the gaps are at -1, 3 and
    // -5; on a ring of twelve -5 is the same cell as 7, so they stand four apart all the way
    // round.
    int offset = engine::Random::Range(-1, 1);
    const int offsets[] = {offset, offset + 4, offset - 4};
    PatternMaker::Pattern gaps;
    PatternMaker::Pattern behindGaps;
    for (int o : offsets) {
        gaps.push_back(FieldPositionHelper::FindPlayerPos(FieldLayer::Near, o));
        behindGaps.push_back(FieldPositionHelper::FindPlayerPos(o));
    }
    // This happens at once, while the attack is still being put together; the volleys and the
    // closing rocks below only run when the returned item is ticked.
    for (const data::PositionData& gap : gaps) FieldPositionHelper::ClearPosition(gap, FieldLayer::Near);
    Item closeAgain = AttackMaker::PositionAttackSequence(*blockingBullet, gaps, 0);
    // Each call makes a separate item for the list. Capturing by reference is enough because the
    // lambda is only called before this method returns.
    auto volley = [&] { return AttackMaker::FromToAttackSequence(*simpleBullet, behindGaps, 1, 0); };
    return Once({volley(), Wait(1.3f), volley(), Wait(1.3f), volley(), Wait(1.3f), closeAgain, Wait(1)});
}

void RockMage::AddAttacks(AttacksHolder& attacksHolder) {
    // Must come before GetFirstAttack, which reads the generator as it builds its program; until
    // emplace the optional is empty.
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
