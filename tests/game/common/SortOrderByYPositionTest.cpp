/*
 * Checks that a sprite's sorting order is worked out from its object's height, so that lower
 * objects get higher orders. Each test builds an object with a renderer and a sorter, steps the
 * world and reads the renderer's order. Moving sorters must follow later height changes, while
 * static ones must keep the order reached by the end of their first frame.
 */
#include "game/common/SortOrderByYPosition.h"

#include <gtest/gtest.h>

#include "engine/SpriteRenderer.h"
#include "engine/World.h"

namespace {

struct Sorted {
    engine::SceneObject& object;
    engine::SpriteRenderer& renderer;
    common::SortOrderByYPosition& sorter;
};

// The sorter's fields are filled before the caller's first Step, so the first sort already sees
// the renderer, the offset and the static flag.
Sorted MakeSorted(engine::World& world, float y, int zOrderOffset = 0, bool isStatic = false) {
    auto& object = world.CreateObject("sorted");
    object.GetTransform().SetPosition({0.3f, y, 0});
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    auto& sorter = object.AddComponent<common::SortOrderByYPosition>();
    sorter.spriteRendererToSort = renderer;
    sorter.zOrderOffset = zOrderOffset;
    sorter.isStatic = isStatic;
    return {object, renderer, sorter};
}

struct OrderCase {
    float y;
    int zOrderOffset;
    int expectedOrder;
};

class SortOrderByYPositionTest : public testing::TestWithParam<OrderCase> {};

TEST_P(SortOrderByYPositionTest, OrdersByHeightCutTowardZero) {
    engine::World world;
    auto sorted = MakeSorted(world, GetParam().y, GetParam().zOrderOffset);
    world.Step(1.0f / 60);
    EXPECT_EQ(sorted.renderer.sortingOrder, GetParam().expectedOrder);
}

// The order is -10 * y cut toward zero, plus the offset. Height 1.25 gives -12.5 and so -12, where
// rounding down would give -13; -2.4 with offset 2 gives 24 + 2 = 26; 0.05 gives -0.5 and so 0.
INSTANTIATE_TEST_SUITE_P(Heights, SortOrderByYPositionTest,
                         testing::Values(OrderCase{1.25f, 0, -12}, OrderCase{-1.25f, 0, 12}, OrderCase{0, 1, 1},
                                         OrderCase{-2.4f, 2, 26}, OrderCase{0.05f, 0, 0}));

TEST(SortOrderByYPosition, MovingSorterFollowsItsHeightEveryFrame) {
    engine::World world;
    auto sorted = MakeSorted(world, 1);
    world.Step(1.0f / 60);
    sorted.object.GetTransform().SetPosition({0, -1, 0});
    world.Step(1.0f / 60);
    EXPECT_EQ(sorted.renderer.sortingOrder, 10);
}

TEST(SortOrderByYPosition, StaticSorterKeepsTheOrderOfItsFirstFrame) {
    engine::World world;
    auto sorted = MakeSorted(world, 1, 0, true);
    world.Step(1.0f / 60);
    ASSERT_EQ(sorted.renderer.sortingOrder, -10);
    // At y = -1 a fresh sort would give 10, so an order still at -10 shows that no later frame
    // sorted again.
    sorted.object.GetTransform().SetPosition({0, -1, 0});
    world.Step(1.0f / 60);
    world.Step(1.0f / 60);
    EXPECT_EQ(sorted.renderer.sortingOrder, -10);
}

// Moves its object in every frame call, before a sorter added after it runs its own.
class Mover : public engine::Cloneable<Mover> {
public:
    float y = 0;

protected:
    void Update() override { GetTransform().SetPosition({0, y, 0}); }
};

TEST(SortOrderByYPosition, StaticSorterIsSortedAgainInItsFirstFrame) {
    engine::World world;
    auto& object = world.CreateObject("static");
    object.GetTransform().SetPosition({0, 1, 0});
    // Must be added before the sorter: the test needs the object already moved when the sorter
    // runs in the same frame.
    auto& mover = object.AddComponent<Mover>();
    mover.y = -1;
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    auto& sorter = object.AddComponent<common::SortOrderByYPosition>();
    sorter.spriteRendererToSort = renderer;
    sorter.isStatic = true;

    world.Step(1.0f / 60);  // sorted at y = 1 before the frame, at y = -1 in it
    EXPECT_EQ(renderer.sortingOrder, 10);
    // Height -2 would give 20, so an unchanged 10 shows that sorting stopped after the first
    // frame.
    mover.y = -2;
    world.Step(1.0f / 60);
    EXPECT_EQ(renderer.sortingOrder, 10);
}

}  // namespace
