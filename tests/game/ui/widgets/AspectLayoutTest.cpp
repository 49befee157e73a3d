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

    world.Service<engine::Screen>().SetSize(1080, 2400);
    world.Step(0.02f);
    EXPECT_EQ(picture.anchoredPosition, (engine::Vec2{0, 200}));
}

}  // namespace
