#include <gtest/gtest.h>

#include "engine/UiDrawItem.h"

using engine::UiDrawItem;
using engine::UiDrawItems;

namespace {

// Items are handed out again frame after frame: one that was a clipped, shadowed text must come
// back as blank as a new one, or a picture drawn in its place would carry the old text's parts.
TEST(UiDrawItems, AnItemHandedOutAgainIsBlank) {
    UiDrawItems items;
    UiDrawItem& text = items.Add();
    text.kind = UiDrawItem::Kind::Text;
    text.text = "a line long enough to live on the heap";
    text.sprite = "a sprite name long enough to live on the heap";
    text.triangles.resize(6);
    text.pixelSize = 40;
    text.wrap = text.bold = true;
    text.shadowColor = {0, 0, 0, 1};
    text.clip = engine::Rect{{0, 0}, {10, 10}};
    items.Add().sprite = "second";
    ASSERT_EQ(items.size(), 2u);

    items.Clear();
    EXPECT_TRUE(items.empty());
    UiDrawItem& again = items.Add();
    EXPECT_EQ(again.kind, UiDrawItem::Kind::Picture);
    EXPECT_TRUE(again.text.empty());
    EXPECT_TRUE(again.sprite.empty());
    EXPECT_TRUE(again.triangles.empty());
    EXPECT_EQ(again.pixelSize, 0);
    EXPECT_FALSE(again.wrap || again.bold);
    EXPECT_EQ(again.shadowColor.a, 0);
    EXPECT_FALSE(again.clip);
    EXPECT_EQ(items.size(), 1u);
    EXPECT_EQ(items.end() - items.begin(), 1);

    items.DropLast();  // an item that turned out to show nothing
    EXPECT_TRUE(items.empty());
    EXPECT_EQ(items.begin(), items.end());
}

}  // namespace
