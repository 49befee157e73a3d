#include "engine/ui/UiClip.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Rect;
using engine::Vec2;
using engine::UiDrawItem;
using engine::UiVertex;

// A picture's rectangle as Image draws it: a, b, d, b, c, d with the image's v running down.
std::vector<UiVertex> Rectangle(Rect r) {
    UiVertex a{r.min, {0, 1}}, b{{r.max.x, r.min.y}, {1, 1}}, c{r.max, {1, 0}}, d{{r.min.x, r.max.y}, {0, 0}};
    return {a, b, d, b, c, d};
}

Rect Bounds(const std::vector<UiVertex>& vertices) {
    Rect r{vertices.front().position, vertices.front().position};
    for (const auto& v : vertices) {
        r.min = {std::min(r.min.x, v.position.x), std::min(r.min.y, v.position.y)};
        r.max = {std::max(r.max.x, v.position.x), std::max(r.max.y, v.position.y)};
    }
    return r;
}

const Rect Window{{0, 0}, {100, 100}};

TEST(UiClipTest, RectanglesAreCutToTheWindowWithTheirImage) {
    struct Case {
        Rect picture;
        bool drawn;
        Rect shown;
        Vec2 uvAtMin;  // the image point now at the bottom-left corner
    };
    const Case cases[] = {
        {{{10, 10}, {90, 90}}, true, {{10, 10}, {90, 90}}, {0, 1}},           // inside: as it was
        {{{50, 50}, {150, 250}}, true, {{50, 50}, {100, 100}}, {0, 1}},       // its top right cut
        {{{-100, -100}, {100, 100}}, true, {{0, 0}, {100, 100}}, {0.5f, 0.5f}},  // its bottom left cut
        {{{120, 0}, {200, 100}}, false, {}, {}},                              // wholly outside
    };
    for (const Case& c : cases) {
        UiDrawItem item;
        item.triangles = Rectangle(c.picture);
        engine::ui::ClipToRect(item, Window);
        ASSERT_EQ(item.triangles.size(), c.drawn ? 6u : 0u);
        if (!c.drawn) continue;
        EXPECT_EQ(Bounds(item.triangles), c.shown);
        EXPECT_EQ(item.triangles[0].position, c.shown.min);
        EXPECT_NEAR(item.triangles[0].uv.x, c.uvAtMin.x, 1e-5f);
        EXPECT_NEAR(item.triangles[0].uv.y, c.uvAtMin.y, 1e-5f);
        // Still the pair of triangles a rectangle is drawn as.
        EXPECT_EQ(item.triangles[3].position, item.triangles[1].position);
        EXPECT_EQ(item.triangles[5].position, item.triangles[2].position);
    }
}

TEST(UiClipTest, OtherTrianglesAreCutAtTheEdgesWithTheImageFollowing) {
    // A radial fill's wedge reaching out of the window on the right.
    UiDrawItem item;
    item.triangles = {{{50, 50}, {0.5f, 0.5f}}, {{150, 50}, {1.5f, 0.5f}}, {{50, 90}, {0.5f, 0.1f}}};
    engine::ui::ClipToRect(item, Window);
    ASSERT_EQ(item.triangles.size() % 3, 0u);
    ASSERT_GE(item.triangles.size(), 3u);
    for (const UiVertex& v : item.triangles) {
        EXPECT_TRUE(Window.Contains(v.position)) << v.position.x << "," << v.position.y;
        // The image point moves with the position: u = 0.5 + (x - 50) / 100, v = 0.5 - (y - 50) / 100.
        EXPECT_NEAR(v.uv.x, 0.5f + (v.position.x - 50) / 100, 1e-5f);
        EXPECT_NEAR(v.uv.y, 0.5f - (v.position.y - 50) / 100, 1e-5f);
    }
    EXPECT_NEAR(Bounds(item.triangles).max.x, 100, 1e-4f);
}

TEST(UiClipTest, ATextKeepsTheWindowsAroundItForTheBackend) {
    UiDrawItem text;
    text.kind = UiDrawItem::Kind::Text;
    engine::ui::ClipToRect(text, Window);
    ASSERT_TRUE(text.clip);
    EXPECT_EQ(*text.clip, Window);
    engine::ui::ClipToRect(text, {{50, -20}, {300, 60}});  // a window inside a window
    EXPECT_EQ(*text.clip, (Rect{{50, 0}, {100, 60}}));
}

}  // namespace
