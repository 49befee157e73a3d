#include <gtest/gtest.h>

#include "engine/ui/UiFixture.h"

namespace {

using engine::Rect;
using engine::Vec2;

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.min.x, expected.min.x, 0.01f);
    EXPECT_NEAR(actual.min.y, expected.min.y, 0.01f);
    EXPECT_NEAR(actual.max.x, expected.max.x, 0.01f);
    EXPECT_NEAR(actual.max.y, expected.max.y, 0.01f);
}

class LayoutTest : public enginetest::UiFixture {
protected:
    Rect ScreenRectOn(int width, int height, const engine::ui::RectTransform& rect) {
        world.Service<engine::Screen>().SetSize(width, height);
        engine::ui::Canvas::LayoutAll(world);
        return rect.ScreenRect();
    }
};

// The reference screen fits inside every screen: a 200x100 element hung in the
// top-right corner keeps its proportions and its corner on a phone, a tall
// phone and a landscape window, and follows a resize at once.
TEST_F(LayoutTest, CornerElementFollowsEveryScreenShape) {
    auto& corner = Box(Root(), "corner", {1, 1}, {-20, -40}, {200, 100});
    struct Case {
        int width, height;
        float scale;
    };
    for (Case c : {Case{540, 960, 0.5f}, Case{1080, 2400, 1}, Case{1920, 1080, 0.5625f}, Case{1080, 1920, 1}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_FLOAT_EQ(canvas->ScaleFor({float(c.width), float(c.height)}), c.scale);
        Vec2 topRight{c.width - 20 * c.scale, c.height - 40 * c.scale};
        ExpectRect(ScreenRectOn(c.width, c.height, corner), {topRight - Vec2{200, 100} * c.scale, topRight});
    }
}

TEST_F(LayoutTest, StretchedChildFillsItsParentAndPivotPlacesAFixedOne) {
    auto& panel = Box(Root(), "panel", {0.5f, 0.5f}, {0, 100}, {600, 400});
    auto& fill = Box(panel.Object(), "fill", {}, {}, {});
    fill.Stretch(10);
    auto& label = Box(panel.Object(), "label", {0.5f, 0}, {}, {100, 50});
    label.pivot = {0.5f, 0};
    // On 1080x1920 one canvas unit is a pixel: the panel spans 240..840 x 860..1260.
    ExpectRect(ScreenRectOn(1080, 1920, panel), {{240, 860}, {840, 1260}});
    ExpectRect(fill.ScreenRect(), {{250, 870}, {830, 1250}});
    ExpectRect(label.ScreenRect(), {{490, 860}, {590, 910}});
}

// A panel's scale (a tween that pops it in) scales its children about the panel's pivot.
TEST_F(LayoutTest, ScaleActsAboutThePivotAndCarriesChildren) {
    auto& panel = Box(Root(), "panel", {0.5f, 0.5f}, {}, {400, 400});
    auto& child = Box(panel.Object(), "child", {1, 1}, {}, {100, 100});
    panel.Object().GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    ExpectRect(ScreenRectOn(1080, 1920, panel), {{440, 860}, {640, 1060}});
    ExpectRect(child.ScreenRect(), {{590, 1010}, {640, 1060}});
}

TEST_F(LayoutTest, SafeAreaRootKeepsOutOfTheNotch) {
    auto& hud = engine::ui::CreateElement(Root(), "hud");
    hud.fitsSafeArea = true;
    auto& pause = Box(hud.Object(), "pause", {1, 1}, {}, {100, 100});
    world.Service<engine::Screen>().SetSafeAreaInsets(0, 60, 0, 120);
    ExpectRect(ScreenRectOn(1080, 2400, hud), {{0, 60}, {1080, 2280}});
    ExpectRect(pause.ScreenRect(), {{980, 2180}, {1080, 2280}});
}

}  // namespace
