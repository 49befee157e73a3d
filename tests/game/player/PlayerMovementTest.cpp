#include "game/player/PlayerMovement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/World.h"
#include "game/attacks/bullets/core/Bullet.h"
#include "game/common/FieldLayer.h"
#include "game/common/FieldPositionHelper.h"
#include "game/player/PlayerRig.h"
#include "rx/SubscriptionBag.h"

namespace {

using common::FieldLayer;
using common::FieldPositionHelper;
using Direction = player::PlayerMovement::MovementDirection;
using Frames = std::vector<std::int64_t>;

// Asks for a step in every frame call, as a held key does.
class HeldRequest : public engine::Cloneable<HeldRequest> {
public:
    std::function<void()> request;

protected:
    void Update() override { request(); }
};

// The movement of a whole player, which stands still unless told: locked, so
// that only these tests steer it and it does not shoot.
class Movement : public ::testing::Test, protected playertest::PlayerRig {
protected:
    Movement() {
        player.SetIsLocked(true);
        movement.ObserveMovement()
            .Subscribe([this](Direction d) {
                directions.push_back(d);
                acceptedFrames.push_back(engine::Time::FrameCount());
            })
            .AddTo(bag);
        world.Step(0.02f);
    }

    // Each command, then enough frames for the step and its recharge.
    void Walk(const std::string& commands) {
        for (char command : commands) {
            command == 'L' ? movement.GoLeft() : movement.GoRight();
            StepUntil(engine::Time::FrameCount() + 15);
        }
    }

    void Hold(std::function<void()> request) {
        world.CreateObject("Key").AddComponent<HeldRequest>().request = std::move(request);
    }

    float AngleOfPlayer() const {
        const engine::Vec3 p = object.GetTransform().Position();
        const float degrees = std::atan2(p.y, p.x) * 57.29578f;
        return degrees < 0 ? degrees + 360 : degrees;
    }

    rx::SubscriptionBag bag;
    std::vector<Direction> directions;
    Frames acceptedFrames;
};

struct WalkCase {
    const char* name;
    std::string commands;
    int endAngle;
    std::vector<Direction> directions;
};

void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

class Walks : public Movement, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(Walks, EndOnTheNeighbouringCellAndTellTheDirection) {
    Walk(GetParam().commands);

    EXPECT_EQ(movement.CurrPosition().angle, GetParam().endAngle);
    EXPECT_EQ(object.GetTransform().Position(),
              engine::Vec3(FieldPositionHelper::GetPosByAngle(FieldLayer::Far, GetParam().endAngle).position));
    EXPECT_EQ(directions, GetParam().directions);
}

INSTANTIATE_TEST_SUITE_P(
    FromTheBottomCell, Walks,
    ::testing::Values(WalkCase{"LeftIsClockwise", "L", 240, {Direction::Left}},
                      WalkCase{"RightIsCounterclockwise", "R", 300, {Direction::Right}},
                      WalkCase{"RightFrom330OntoZero", "RRR", 0, {Direction::Right, Direction::Right, Direction::Right}},
                      WalkCase{"LeftFromZeroOnto330", "RRRL", 330,
                               {Direction::Right, Direction::Right, Direction::Right, Direction::Left}}),
    [](const ::testing::TestParamInfo<WalkCase>& testInfo) { return std::string(testInfo.param.name); });

// Across the seam the player turns the short way, along the ring: halfway from
// 330 to 0 it stands at 345 on the circle, not on the chord.
TEST_F(Movement, AStepFollowsTheRingTheShortWayAcrossTheSeam) {
    Walk("RR");
    movement.GoRight();
    StepUntil(engine::Time::FrameCount() + 2);  // two of the step's five updates: 0.4 of the turn

    EXPECT_NEAR(AngleOfPlayer(), 342, 1e-3);
    EXPECT_NEAR(object.GetTransform().Position().xy().Length(), playertest::Radius, 1e-4);
}

// A request every frame: a 0.1 s step takes 5 frames from the frame it was
// accepted in, the 0.12 s recharge 6 more, and the next request after that is
// taken: one step every 11 frames. Requests in between are dropped silently.
TEST_F(Movement, StepsWhileHeldComeOnceTheStepAndItsRechargeAreOver) {
    Frames movingChanges;
    movement.ObserveIsMoving()
        .Skip(1)
        .Subscribe([&](bool) { movingChanges.push_back(engine::Time::FrameCount()); })
        .AddTo(bag);
    Hold([this] { movement.GoLeft(); });
    StepUntil(30);

    // The step's tween first moves in the tween phase of the accepting frame, after Update; the recharge begins after that frame's routines.
    EXPECT_EQ(acceptedFrames, (Frames{2, 13, 24}));
    EXPECT_EQ(movingChanges, (Frames{2, 6, 13, 17, 24, 28}));
    EXPECT_EQ(movement.CurrPosition().angle, 180);
}

TEST_F(Movement, ACellIsPublishedBeforeTheMovingFlagFalls) {
    std::string log;
    movement.ObservePosition()
        .Subscribe([&](const data::PositionData& c) { log += std::to_string(c.angle) + " "; })
        .AddTo(bag);
    movement.ObserveIsMoving().Subscribe([&](bool m) { log += m ? "moving " : "still "; }).AddTo(bag);
    Walk("L");

    EXPECT_EQ(log, "270 still moving 240 still ");
}

TEST_F(Movement, ACellIsDeliveredAtOnceOnlyOnceThePlayerIsPlaced) {
    playertest::PlayerRig late;
    std::vector<int> beforeFirstFrame;
    late.movement.ObservePosition().Subscribe([&](const data::PositionData& c) { beforeFirstFrame.push_back(c.angle); });
    EXPECT_TRUE(beforeFirstFrame.empty());
    late.world.Step(0.02f);
    EXPECT_EQ(beforeFirstFrame, std::vector<int>{270});
}

struct BlockCase {
    const char* name;
    FieldLayer layer;
    int takenAngle;
    int endAngle;
};

void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.name; }

class Blocked : public Movement, public ::testing::WithParamInterface<BlockCase> {};

// The holder's object is destroyed on its first frame; its entry still holds the cell.
TEST_P(Blocked, OnlyATakenCellOfTheOuterRingRefusesTheStep) {
    auto& wall = world.CreateObject("Wall").AddComponent<attacks::bullets::core::Bullet>();
    FieldPositionHelper::TakePosition(FieldPositionHelper::GetPosByAngle(GetParam().layer, GetParam().takenAngle),
                                      GetParam().layer, wall);
    Walk("L");

    EXPECT_EQ(movement.CurrPosition().angle, GetParam().endAngle);
    EXPECT_EQ(directions.size(), GetParam().endAngle == 270 ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, Blocked,
    ::testing::Values(BlockCase{"FarNeighbour", FieldLayer::Far, 240, 270},
                      BlockCase{"NearNeighbour", FieldLayer::Near, 240, 240},
                      BlockCase{"FarOtherSide", FieldLayer::Far, 300, 240}),
    [](const ::testing::TestParamInfo<BlockCase>& testInfo) { return std::string(testInfo.param.name); });

TEST_F(Movement, ALockedMovementRefusesSteps) {
    movement.SetIsLocked(true);
    Walk("LR");
    EXPECT_EQ(movement.CurrPosition().angle, 270);
    EXPECT_TRUE(directions.empty());

    movement.SetIsLocked(false);
    Walk("R");
    EXPECT_EQ(movement.CurrPosition().angle, 300);
}

// Frozen two frames into the step, the player stands still and keeps moving;
// then the recharge freezes too.
TEST_F(Movement, FrozenTimeHoldsAStepAndARecharge) {
    movement.GoLeft();
    StepUntil(4);
    const engine::Vec3 frozenAt = object.GetTransform().Position();
    world.GetClock().SetTimeScale(0);
    StepUntil(50);
    EXPECT_EQ(object.GetTransform().Position(), frozenAt);
    EXPECT_TRUE(movement.IsMoving());

    world.GetClock().SetTimeScale(1);
    StepUntil(54);
    EXPECT_FALSE(movement.IsMoving());
    EXPECT_EQ(movement.CurrPosition().angle, 240);

    world.GetClock().SetTimeScale(0);
    StepUntil(100);
    movement.GoLeft();
    EXPECT_EQ(directions.size(), 1u) << "still recharging";
    world.GetClock().SetTimeScale(1);
    StepUntil(106);
    movement.GoLeft();
    EXPECT_EQ(directions.size(), 2u);
}

}  // namespace
