/*
 * Checks which ring cells a pattern lists, and in what order. The fixture places a player tagged
 * "Player" on the bottom cell and adds the field helper; the tests then compare the angles of the
 * cells they get back with lists written by hand. Neighbouring cells lie 30 degrees apart, and
 * clockwise means a falling angle. A pattern starts either at a cell it is given or at the
 * player's cell with a shift.
 */
#include "game/attacks/PatternMaker.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/World.h"
#include "game/common/FieldPositionHelper.h"

namespace {

using attacks::PatternMaker;
using common::FieldLayer;
using common::FieldPositionHelper;
using Angles = std::vector<int>;

// Rings of radius 4 measured from a player on the bottom cell (270).
class PatternMakerTest : public ::testing::Test {
protected:
    PatternMakerTest() {
        auto& player = world.CreateObject("player");
        player.tag = "Player";
        player.GetTransform().SetPosition({0, -4, 0});
        world.CreateObject("field").AddComponent<FieldPositionHelper>();
    }

    static Angles AnglesOf(const PatternMaker::Pattern& pattern) {
        Angles angles;
        for (auto& cell : pattern) angles.push_back(cell.angle);
        return angles;
    }
    static const data::PositionData& Cell(FieldLayer layer, int angle) {
        return FieldPositionHelper::GetPosByAngle(layer, angle);
    }

    engine::World world;
};

TEST_F(PatternMakerTest, StepsFromACellWrappingAroundTheRing) {
    struct Case {
        int from;
        int steps;
        bool isClockwise;
        Angles expected;
    };
    // Angles wrap at 360 both ways: clockwise from 0 the next cell is 0 - 30, so 330, and
    // counter-clockwise from 300 the third is 360, so 0.
    for (const Case& c : {Case{0, 0, true, {0}}, Case{0, 1, false, {0}}, Case{0, 3, true, {0, 330, 300}},
                          Case{300, 3, false, {300, 330, 0}}}) {
        EXPECT_EQ(AnglesOf(PatternMaker::MakeSequencePattern(Cell(FieldLayer::Far, c.from), c.steps, c.isClockwise)),
                  c.expected)
            << c.from << " x" << c.steps;
    }
}

TEST_F(PatternMakerTest, StepsInTheRingItIsGiven) {
    auto pattern = PatternMaker::MakeSequencePattern(Cell(FieldLayer::Near, 90), 2, FieldLayer::Near, true);
    EXPECT_EQ(pattern, (PatternMaker::Pattern{Cell(FieldLayer::Near, 90), Cell(FieldLayer::Near, 60)}));
    EXPECT_NEAR(pattern[1].position.Length(), 2, 1e-5f);
}

TEST_F(PatternMakerTest, StartsFromThePlayersCellShiftedClockwise) {
    // The shift counts clockwise whatever the walking direction: 1 starts at 270 - 30 = 240 and
    // still walks up to 300, while -1 starts at 300.
    EXPECT_EQ(AnglesOf(PatternMaker::MakeSequencePattern(1, 3, false)), (Angles{240, 270, 300}));
    EXPECT_EQ(AnglesOf(PatternMaker::MakeSequencePattern(-1, 2, true)), (Angles{300, 270}));
    auto near = PatternMaker::MakeSequencePattern(0, 2, FieldLayer::Near, false);
    EXPECT_EQ(near, (PatternMaker::Pattern{Cell(FieldLayer::Near, 270), Cell(FieldLayer::Near, 300)}));
}

TEST_F(PatternMakerTest, AStepsOffsetSkipsCells) {
    // The third argument multiplies the 30 degree step: 2 gives 270, 330, 390 = 30, 90. The shift
    // is not multiplied: 2 starts at 270 - 60 = 210, and only then come steps of 90.
    EXPECT_EQ(AnglesOf(PatternMaker::MakeSequencePattern(0, 4, 2, false)), (Angles{270, 330, 30, 90}));
    EXPECT_EQ(AnglesOf(PatternMaker::MakeSequencePattern(2, 3, 3, true)), (Angles{210, 120, 30}));
    EXPECT_EQ(AnglesOf(PatternMaker::MakeSequencePattern(0, 1, 2, true)), (Angles{270}));
}

TEST_F(PatternMakerTest, ThePlayersCellIsReadWhenThePatternIsMade) {
    auto before = PatternMaker::MakeSequencePattern(0, 1, true);
    // The pattern already made keeps its cell, and the next one starts from where the player
    // stands now.
    world.FindWithTag("Player")->GetTransform().SetPosition({4, 0, 0});
    EXPECT_EQ(AnglesOf(before), (Angles{270}));
    EXPECT_EQ(AnglesOf(PatternMaker::MakeSequencePattern(0, 1, true)), (Angles{0}));
}

}  // namespace
