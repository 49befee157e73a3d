#pragma once

#include <vector>

#include "game/common/FieldLayer.h"
#include "game/data/PositionData.h"

namespace attacks {

// Lists of arena cells for attacks to aim at. Cells are copied, so a list stays
// valid across battles; the player's cell is read when the list is made.
class PatternMaker {
public:
    using Pattern = std::vector<data::PositionData>;

    // `fromPos`, then each next cell one step on in `fieldLayer`, until `stepsCount` cells.
    static Pattern MakeSequencePattern(const data::PositionData& fromPos, int stepsCount, common::FieldLayer fieldLayer,
                                       bool isClockwise);
    static Pattern MakeSequencePattern(const data::PositionData& fromPos, int stepsCount, bool isClockwise);
    // From the cell `playerOffsetClockwise` steps clockwise of the player (negative: counter-clockwise).
    static Pattern MakeSequencePattern(int playerOffsetClockwise, int stepsCount, common::FieldLayer fieldLayer,
                                       bool isClockwise);
    static Pattern MakeSequencePattern(int playerOffsetClockwise, int stepsCount, bool isClockwise);
    // In the outer ring, each next cell `stepsOffset` cells on from the one before.
    static Pattern MakeSequencePattern(int playerOffsetClockwise, int stepsCount, int stepsOffset, bool isClockwise);

private:
    static Pattern MakeSteps(const data::PositionData& fromPos, int stepsCount, common::FieldLayer fieldLayer,
                             int stepsOffset, bool isClockwise);
};

}  // namespace attacks
