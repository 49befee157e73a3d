/*
 * Feeds SVG texts to the size reader and checks either the width and height it reads from the root
 * element or the error it gives. A table of named cases runs through one parameterized test, and a
 * separate test covers very long opening tags.
 */
#include "engine/SvgSize.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct SvgCase {
    const char* name;
    std::string text;
    float width;  // 0 when refused
    float height;
    // Part of the expected error; accepted cases leave it empty and it is not looked at.
    const char* error;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of SvgCase
// for failures to show the case's name.
void PrintTo(const SvgCase& c, std::ostream* out) { *out << c.name; }

class SvgSizeCases : public testing::TestWithParam<SvgCase> {};

TEST_P(SvgSizeCases, ReadsTheRootElement) {
    const SvgCase& c = GetParam();
    auto read = engine::SvgSize::Of(c.text);
    // A refused case needs a non-empty error text, or the search would succeed on any result.
    if (c.width == 0) {
        EXPECT_NE(read.error.find(c.error), std::string::npos) << read.error;
    } else {
        ASSERT_TRUE(read.Ok()) << read.error;
        EXPECT_FLOAT_EQ(read.size.x, c.width);
        EXPECT_FLOAT_EQ(read.size.y, c.height);
    }
}

const std::string Head = "<?xml version=\"1.0\"?><!-- <svg width=\"1\" height=\"1\"> --> ";

// The limit is inclusive: 4096 is read, 4096.5 is refused. Case names become test names, so they
// must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, SvgSizeCases,
    testing::Values(
        SvgCase{"plain", R"(<svg xmlns="http://www.w3.org/2000/svg" width="160" height="180"><g/></svg>)", 160, 180, ""},
        SvgCase{"px_and_single_quotes", "<svg\n height='12.5px' width='4096'>", 4096, 12.5f, ""},
        SvgCase{"quoted_angle_bracket", R"(<svg data-x="a>b" width="3" height="4">)", 3, 4, ""},
        SvgCase{"other_element_first", R"(<svgx width="9" height="9"/><svg width="2" height="1">)", 2, 1, ""},
        SvgCase{"too_wide", R"(<svg width="100000" height="10">)", 0, 0, "larger than 4096 px"},
        SvgCase{"a_side_just_past", R"(<svg width="10" height="4096.5">)", 0, 0, "larger than 4096 px"},
        SvgCase{"forty_one_digits", "<svg width=\"" + std::string(41, '9') + "\" height=\"1\">", 0, 0, "larger than 4096"},
        SvgCase{"no_height", R"(<svg width="10" viewBox="0 0 10 10">)", 0, 0, "no height"},
        SvgCase{"two_points", R"(<svg width="1.2.3" height="1">)", 0, 0, "no width"},
        SvgCase{"percent", R"(<svg width="100%" height="1">)", 0, 0, "no width"},
        SvgCase{"zero", R"(<svg width="0" height="1">)", 0, 0, "no width"},
        SvgCase{"unclosed", R"(<svg width="1" height="1")", 0, 0, "no whole <svg>"},
        SvgCase{"no_svg", "<html></html>", 0, 0, "no whole <svg>"}),
    [](const testing::TestParamInfo<SvgCase>& testInfo) { return std::string(testInfo.param.name); });

TEST(SvgSize, AHugeOpeningTagReadsInOnePass) {
    // The long runs stand on both sides of the sizes, so the reader has to get through 40000
    // spaces before them and a 40000-letter name without a value after them.
    std::string text = "<svg " + std::string(40000, ' ') + "width=\"5\" height=\"6\" " + std::string(40000, 'x') + ">";
    EXPECT_TRUE(engine::SvgSize::Of(text).Ok());
    std::string many;
    // Builds distinct names, a0 to a3999, which put width and height behind 4000 other attributes;
    // rescanning from the start for each one would take quadratic time.
    for (int i = 0; i < 4000; ++i) many += " a" + std::to_string(i) + "=\"v\"";
    auto read = engine::SvgSize::Of("<svg" + many + " width=\"5\" height=\"6\">");
    ASSERT_TRUE(read.Ok()) << read.error;
    EXPECT_FLOAT_EQ(read.size.x, 5);
}

}  // namespace
