/*
 * Checks that AspectLayout picks one of two placements for its pieces from the shape of the
 * screen. Each piece pairs an element with an upright and a wide placement, made of anchor,
 * position, size and an optional scale. The tests resize the screen and run a step before reading
 * the element, since the layout is applied during a step.
 */
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Elements.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/widgets/AspectLayout.h"

namespace {

using ui::widgets::AspectLayout;

TEST(AspectLayoutTest, StacksOnUprightScreensAndLaysSideBySideOnceTheScreenTurns) {
    engine::World world;
    world.Service<engine::Screen>().SetSize(540, 960);
    auto& canvas = engine::ui::CreateCanvas(world, "Canvas").Object();
    auto& picture = engine::ui::CreateElement(canvas, "Picture");
    auto& layout = canvas.AddComponent<AspectLayout>();
    layout.pieces = {{picture, {{0.5f, 0.5f}, {0, 200}, {1000, 800}}, {{0.5f, 0.5f}, {-560, 0}, {1200, 960}}}};
    world.Step(0.02f);
    EXPECT_EQ(picture.anchoredPosition, (engine::Vec2{0, 200}));
    EXPECT_EQ(picture.sizeDelta, (engine::Vec2{1000, 800}));

    world.Service<engine::Screen>().SetSize(1920, 1080);
    world.Step(0.02f);
    EXPECT_EQ(picture.anchoredPosition, (engine::Vec2{-560, 0}));
    EXPECT_EQ(picture.sizeDelta, (engine::Vec2{1200, 960}));

    // Going back to a tall screen shows that the choice is made anew and that the upright values
    // were not lost.
    world.Service<engine::Screen>().SetSize(1080, 2400);
    world.Step(0.02f);
    EXPECT_EQ(picture.anchoredPosition, (engine::Vec2{0, 200}));
}

// A panel may count squarer screens as wide too; the wide arrangement may shrink a piece with its children.
TEST(AspectLayoutTest, TheLineBetweenUprightAndWideCanBeMovedAndAPieceScaled) {
    engine::World world;
    world.Service<engine::Screen>().SetSize(1536, 2048);  // 3:4, upright still
    auto& canvas = engine::ui::CreateCanvas(world, "Canvas").Object();
    auto& bars = engine::ui::CreateElement(canvas, "Bars");
    auto& layout = canvas.AddComponent<AspectLayout>();
    // The limit is height over width. 2048 / 1536 is exactly 4/3 and still counts as upright, so
    // the ratio has to fall below the limit; the square screen later gives 1 and turns wide.
    layout.wideBelowRatio = 4.0f / 3;
    layout.pieces = {{bars, {{0.5f, 1}, {0, -290}, {900, 220}}, {{0.5f, 1}, {0, -100}, {900, 220}, 0.75f}}};
    world.Step(0.02f);
    EXPECT_EQ(bars.anchoredPosition, (engine::Vec2{0, -290}));
    // The upright placement names no scale, which leaves the element at 1.
    EXPECT_EQ(bars.Object().GetTransform().LocalScale().x, 1);

    world.Service<engine::Screen>().SetSize(1200, 1200);
    world.Step(0.02f);
    EXPECT_EQ(bars.anchoredPosition, (engine::Vec2{0, -100}));
    // The 0.75 goes to x and y, while z stays 1.
    EXPECT_EQ(bars.Object().GetTransform().LocalScale(), (engine::Vec3{0.75f, 0.75f, 1}));
}

}  // namespace
