/*
 * Checks the geometry, colour and scale that UI images hand over for drawing, without a renderer.
 * The fixture puts one image on a canvas, and the tests change its fill, size or group alpha,
 * collect the draw items again and measure their triangles. The text layout test at the end needs
 * no fixture: it passes its own measuring function, so the expected line breaks and sizes can be
 * worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/SpriteManifestFixture.h"
#include "engine/Screen.h"
#include "engine/SpriteCatalog.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Elements.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace {

using engine::Vec2;
using engine::ui::Image;
using engine::UiDrawItem;

float Area(const std::vector<engine::UiVertex>& triangles) {
    float area = 0;
    // Writing the bound as i + 2 keeps it right for an empty list, where size() - 2 would wrap
    // around.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        Vec2 a = triangles[i].position, b = triangles[i + 1].position, c = triangles[i + 2].position;
        // Half the cross product of two edges; the absolute value makes the winding irrelevant.
        // Overlapping triangles count twice, so an exact total also shows that none overlap.
        area += std::abs((b - a).x * (c - a).y - (b - a).y * (c - a).x) / 2;
    }
    return area;
}

// A 1080x1920 screen: canvas units are pixels. One 400x200 SVG sprite.
class GraphicsTest : public enginetest::SpriteManifestFixture {
protected:
    void SetUp() override {
        SpriteManifestFixture::SetUp();
        WriteSvg("bar.svg", 400, 200);
        Write("sprites.json", R"({"bar": {"file": "bar.svg", "pivot": [0.5, 0.5]}})");
        // The shared catalog is static state, so it outlasts this fixture unless TearDown replaces
        // it.
        engine::SpriteCatalog::SetShared(engine::SpriteCatalog::Load(directory));
        world.Service<engine::Screen>().SetSize(1080, 1920);
        auto& canvas = engine::ui::CreateCanvas(world, "Canvas");
        auto& rect = engine::ui::CreateElement(canvas.Object(), "bar");
        // The image spans x from 100 to 900, which the expected edges in the fill tests rely on.
        rect.Place({0, 0}, {100, 100}, {800, 400});
        image = &rect.Object().AddComponent<Image>();
        image->sprite = engine::Sprite{"bar"};
    }
    void TearDown() override {
        engine::SpriteCatalog::SetShared({});
        SpriteManifestFixture::TearDown();
    }
    engine::UiDrawItems Draw() {
        engine::UiDrawItems items;
        // The layout is done afresh on each call, so a test can change the image or its group and
        // simply draw again.
        for (auto& element : engine::ui::Canvas::LayoutAll(world))
            element.graphic->Collect(*element.rect, element.alpha, items);
        return items;
    }

    engine::World world;
    // Owned by the world, through the object it was added to.
    Image* image = nullptr;
};

TEST_F(GraphicsTest, HorizontalFillCutsPictureAndImageAlike) {
    image->fillMethod = Image::FillMethod::Horizontal;
    image->fillAmount = 0.25f;
    auto items = Draw();
    ASSERT_EQ(items.size(), 1u);
    float maxX = 0, maxU = 0;
    for (auto& vertex : items[0].triangles) {
        maxX = std::max(maxX, vertex.position.x);
        maxU = std::max(maxU, vertex.uv.x);
    }
    // A quarter of 800 is 200, so the cut falls at 100 + 200 = 300, and the texture is cut at the
    // same share instead of being squeezed.
    EXPECT_FLOAT_EQ(maxX, 300);
    EXPECT_FLOAT_EQ(maxU, 0.25f);
    EXPECT_FLOAT_EQ(Area(items[0].triangles), 200 * 400);

    image->fillOrigin = Image::FillOrigin::Right;
    float minX = 1e9f;
    auto fromRight = Draw();
    for (auto& vertex : fromRight[0].triangles) minX = std::min(minX, vertex.position.x);
    // The amount is still a quarter, now measured from the right edge: 900 - 200 = 700.
    EXPECT_FLOAT_EQ(minX, 700);

    // An empty fill must give no item at all, not one without triangles.
    image->fillAmount = 0;
    EXPECT_TRUE(Draw().empty());
}

TEST_F(GraphicsTest, RadialFillSweepsItsShareOfTheRectangle) {
    image->fillMethod = Image::FillMethod::Radial;
    // The area is compared only where the sweep ends on a corner or the middle of a side, as 0.125
    // gives 40000 of 320000. For 0.3 and 0.8 it need not match the amount, so any positive area
    // passes.
    for (float amount : {0.125f, 0.3f, 0.5f, 0.8f, 1.0f}) {
        image->fillAmount = amount;
        auto items = Draw();
        ASSERT_EQ(items.size(), 1u);
        // Even in the rectangle's own proportions: eighths fall on the corners exactly.
        if (amount == 0.125f || amount == 0.5f || amount == 1.0f)
            EXPECT_NEAR(Area(items[0].triangles), amount * 800 * 400, 1) << amount;
        else
            EXPECT_GT(Area(items[0].triangles), 0) << amount;
    }
}

TEST_F(GraphicsTest, NativeSizeAndGroupAlpha) {
    image->SetNativeSize();
    // The group sits on the parent, so its alpha has to reach the image through the layout: 0.5 *
    // 0.8 = 0.4.
    auto& group = image->Object().Parent()->AddComponent<engine::ui::CanvasGroup>();
    group.alpha = 0.5f;
    image->color = {1, 0, 0, 0.8f};
    auto items = Draw();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_FLOAT_EQ(Area(items[0].triangles), 400 * 200);
    EXPECT_FLOAT_EQ(items[0].color.a, 0.4f);
    // Rasterised at the size shown: one SVG pixel is one screen pixel here.
    EXPECT_FLOAT_EQ(items[0].pixelsPerUnit, engine::SpriteCatalog::PixelsPerUnit);
    group.alpha = 0;
    EXPECT_TRUE(Draw().empty());
}

TEST(TextLayoutTest, WrapsBetweenWordsAndShrinksWhatDoesNotFit) {
    // Every letter is as wide as half the size.
    auto measure = [](const std::string& text, float size) { return static_cast<float>(text.size()) * size / 2; };
    // At size 20 a letter is 10 wide: "tap to" takes 60 of the 100, but "tap to shoot" would take
    // 120. The newline always breaks.
    auto wrapped = engine::ui::TextLayout::Of("tap to shoot\nswipe", 20, 100, 200, true, measure);
    EXPECT_EQ(wrapped.lines, (std::vector<std::string>{"tap to", "shoot", "swipe"}));
    EXPECT_FLOAT_EQ(wrapped.pixelSize, 20);

    auto shrunk = engine::ui::TextLayout::Of("continue", 20, 60, 40, false, measure);  // 80 wide at 20
    EXPECT_EQ(shrunk.lines, (std::vector<std::string>{"continue"}));
    // Eight letters fit a width of 60 at size 15 at the most; the lower bound catches shrinking
    // much further than needed.
    EXPECT_LE(shrunk.pixelSize, 15);
    EXPECT_GE(shrunk.pixelSize, 10);
    // These 23 letters would need a size below 1 to fit a width of 10, so shrinking stops at the
    // floor and the text stays too wide.
    auto floor = engine::ui::TextLayout::Of("a very long line indeed", 20, 10, 40, false, measure);
    EXPECT_GE(floor.pixelSize, 5);  // a quarter of the size at the least
    EXPECT_LT(floor.pixelSize, 5 / 0.92f);
}

}  // namespace
