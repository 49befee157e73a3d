/*
 * Builds lists of cells by walking round a ring. The overloads settle the start cell, the layer
 * and the step size, and all of them end in MakeSteps, which does the walking. Those given a
 * player offset first turn it into a cell through FieldPositionHelper; those without a layer use
 * Far.
 */
#include "game/attacks/PatternMaker.h"

#include "game/common/FieldPositionHelper.h"

namespace attacks {

using common::FieldLayer;
using common::FieldPositionHelper;

PatternMaker::Pattern PatternMaker::MakeSequencePattern(const data::PositionData& fromPos, int stepsCount,
                                                        FieldLayer fieldLayer, bool isClockwise) {
    return MakeSteps(fromPos, stepsCount, fieldLayer, 1, isClockwise);
}

PatternMaker::Pattern PatternMaker::MakeSequencePattern(const data::PositionData& fromPos, int stepsCount,
                                                        bool isClockwise) {
    return MakeSequencePattern(fromPos, stepsCount, FieldLayer::Far, isClockwise);
}

PatternMaker::Pattern PatternMaker::MakeSequencePattern(int playerOffsetClockwise, int stepsCount,
                                                        FieldLayer fieldLayer, bool isClockwise) {
    return MakeSequencePattern(FieldPositionHelper::FindPlayerPos(fieldLayer, playerOffsetClockwise), stepsCount,
                               fieldLayer, isClockwise);
}

PatternMaker::Pattern PatternMaker::MakeSequencePattern(int playerOffsetClockwise, int stepsCount, bool isClockwise) {
    return MakeSequencePattern(playerOffsetClockwise, stepsCount, FieldLayer::Far, isClockwise);
}

// An int as third argument selects this overload, a FieldLayer the one that moves a single step at
// a time.
PatternMaker::Pattern PatternMaker::MakeSequencePattern(int playerOffsetClockwise, int stepsCount, int stepsOffset,
                                                        bool isClockwise) {
    return MakeSteps(FieldPositionHelper::FindPlayerPos(FieldLayer::Far, playerOffsetClockwise), stepsCount,
                     FieldLayer::Far, stepsOffset, isClockwise);
}

PatternMaker::Pattern PatternMaker::MakeSteps(const data::PositionData& fromPos, int stepsCount, FieldLayer fieldLayer,
                                              int stepsOffset, bool isClockwise) {
    // The start goes in before the count is tested, so the list is never empty: a stepsCount of 1,
    // 0 or less gives one cell, and 3 gives the start and two more.
    Pattern pattern{fromPos};
    // The cast keeps the comparison signed; unsigned, a negative stepsCount would become a huge
    // limit.
    while (static_cast<int>(pattern.size()) < stepsCount) {
        // This refers into the vector, so it is taken anew each round: push_back may move the
        // cells.
        const data::PositionData& previous = pattern.back();
        pattern.push_back(isClockwise ? FieldPositionHelper::NextClockwise(fieldLayer, previous, stepsOffset)
                                      : FieldPositionHelper::NextCounterclockwise(fieldLayer, previous, stepsOffset));
    }
    return pattern;
}

}  // namespace attacks
