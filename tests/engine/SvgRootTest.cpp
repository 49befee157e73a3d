#include <gtest/gtest.h>

#include <string>

#include "engine/SvgRoot.h"
#include "engine/SvgSize.h"

namespace {

// A band is the same picture with its root cut to the rows asked for: the other attributes (with
// a quote inside one) and everything after the root are kept as they were.
TEST(SvgRoot, ABandCutsTheViewBoxAndKeepsTheRest) {
    const std::string text = R"(<?xml version="1.0"?><svg xmlns="x" width="400" height="200" viewBox="10 20 200 100" )"
                             R"(data-note='say "hi"'><rect width="5" height="5"/></svg>)";
    auto band = engine::SvgRoot::Band(text, 0.25, 0.5);
    ASSERT_TRUE(band);
    auto attributes = engine::SvgRoot::AttributesText(*band);
    ASSERT_TRUE(attributes);
    EXPECT_EQ(engine::SvgRoot::Find(*attributes, "viewBox"), "10 45 200 50");
    EXPECT_EQ(engine::SvgRoot::Find(*attributes, "xmlns"), "x");
    EXPECT_EQ(engine::SvgRoot::Find(*attributes, "data-note"), R"(say "hi")");
    EXPECT_EQ(engine::SvgRoot::Attributes(*attributes).size(), 5u);  // one width, one height
    EXPECT_EQ(engine::SvgSize::Of(*band).size, (engine::Vec2{200, 50}));
    EXPECT_TRUE(band->starts_with(R"(<?xml version="1.0"?><svg )"));
    EXPECT_TRUE(band->ends_with(R"(><rect width="5" height="5"/></svg>)"));
    // A rectangle is cut across as well.
    auto cut = engine::SvgRoot::Cut(text, 0.5, 0.25, 0.25, 0.5);
    ASSERT_TRUE(cut);
    EXPECT_EQ(engine::SvgRoot::Find(*engine::SvgRoot::AttributesText(*cut), "viewBox"), "110 45 50 50");
    EXPECT_EQ(engine::SvgSize::Of(*cut).size, (engine::Vec2{50, 50}));
}

TEST(SvgRoot, NoBandWithoutAViewBoxToCut) {
    for (const char* text : {R"(<svg width="10" height="10"></svg>)", R"(<svg viewBox="0 0 ten 10"></svg>)",
                             R"(<svg viewBox="0 0 10"></svg>)", R"(<svg viewBox="0 0 0 10"></svg>)",
                             R"(<svg viewBox="0 0 10 10 4"></svg>)", R"(<svg viewBox="0 0 10 10")", "<rect/>"})
        EXPECT_FALSE(engine::SvgRoot::Band(text, 0, 0.5)) << text;
}

}  // namespace
