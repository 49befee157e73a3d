/*
 * Steps a world in which a drawn object takes its position from a logical one, with y scaled by
 * 0.8 and z set to 0. Positions are read after a Step, because that is when the follower copies
 * them.
 */
#include "game/common/PositionTransform.h"

#include <gtest/gtest.h>

#include "engine/World.h"

namespace {

TEST(PositionTransform, FollowsTheLogicalObjectOnTheSquashedField) {
    engine::World world;
    auto& logical = world.CreateObject("logical");
    logical.GetTransform().SetPosition({2, 3, 0.5f});
    auto& drawn = world.CreateObject("drawn");
    drawn.AddComponent<common::PositionTransform>().parentObject = logical;

    world.Step(1.0f / 60);
    // Height 3 becomes 3 * 0.8 = 2.4, and the logical depth of 0.5 is not carried over.
    EXPECT_EQ(drawn.GetTransform().Position(), (engine::Vec3{2, 2.4f, 0}));

    logical.GetTransform().SetPosition({-1, -2, 0});
    world.Step(1.0f / 60);
    EXPECT_EQ(drawn.GetTransform().Position(), (engine::Vec3{-1, -1.6f, 0}));
}

TEST(PositionTransform, StaysPutOnceTheLogicalObjectIsGone) {
    engine::World world;
    auto& logical = world.CreateObject("logical");
    logical.GetTransform().SetPosition({2, 3, 0});
    auto& drawn = world.CreateObject("drawn");
    drawn.AddComponent<common::PositionTransform>().parentObject = logical;
    world.Step(1.0f / 60);

    // The follower still refers to the destroyed object here, so the next Step must cope with that
    // and leave the last position.
    world.DestroyImmediate(logical);
    world.Step(1.0f / 60);
    EXPECT_EQ(drawn.GetTransform().Position(), (engine::Vec3{2, 2.4f, 0}));
}

}  // namespace
