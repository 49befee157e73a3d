/*
 * Pins down what the command line accepts. Parse matches the arguments against a list of option
 * specs, and Required, Number and WholeNumber check a value only when it is asked for. PixelSize
 * gets the same treatment for sizes, and refusals are expected as CommandLineError throughout.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/CommandLineError.h"
#include "app/PixelSize.h"

namespace {

// The middle field tells whether an option takes a value: stats does not, so a word after it is
// refused as a stray one.
const std::vector<app::OptionSpec> ShotOptions{{"scene", true, ""}, {"at", true, ""}, {"stats", false, ""}};

TEST(CommandLine, ReadsValuesAndFlags) {
    auto line = app::CommandLine::Parse({"--at", "2.5", "--stats", "--scene", "Demo"}, ShotOptions);
    EXPECT_EQ(line.Required("scene"), "Demo");
    EXPECT_EQ(line.Number("at"), 2.5);
    EXPECT_TRUE(line.Has("stats"));
    EXPECT_EQ(line.ValueOr("missing", "fallback"), "fallback");
}

TEST(CommandLine, RejectsWhatNoCommandAccepts) {
    const std::vector<std::vector<std::string>> wrong{
        {"--unknown", "1"}, {"--at"}, {"stray"}, {"--stats", "yes"}, {"--at", "1", "--at", "2"}};
    for (const auto& arguments : wrong)
        EXPECT_THROW(app::CommandLine::Parse(arguments, ShotOptions), app::CommandLineError) << arguments[0];
    // Parse takes 2s as plain text; it is Number that refuses it, and Required that misses the
    // scene.
    auto line = app::CommandLine::Parse({"--at", "2s"}, ShotOptions);
    EXPECT_THROW(line.Number("at"), app::CommandLineError);
    EXPECT_THROW(line.Required("scene"), app::CommandLineError);
}

TEST(CommandLine, NumbersAreFiniteAndWithinTheirRange) {
    const std::vector<app::OptionSpec> options{{"n", true, ""}};
    auto number = [&](const std::string& text) { return app::CommandLine::Parse({"--n", text}, options); };
    for (const char* fine : {"0", "2.5", "1e3", "-0", "86400"}) {
        EXPECT_NO_THROW(number(fine).Number("n", 0, 86400)) << fine;
        EXPECT_EQ(number(fine).Number("n"), std::strtod(fine, nullptr)) << fine;
    }
    // strtod alone would let many of these through: it skips leading spaces, stops quietly before
    // trailing ones and reads 0x10 as 16.
    for (const char* wrong : {"nan", "-nan", "inf", "-inf", "infinity", "1e400", "", " 1", "1 ", "0x", "0x10", "0X1p3"})
        EXPECT_THROW(number(wrong).Number("n"), app::CommandLineError) << wrong;
    for (const char* outside : {"-1", "86400.5", "1e9", "nan", "inf"})
        EXPECT_THROW(number(outside).Number("n", 0, 86400), app::CommandLineError) << outside;

    EXPECT_EQ(number("0").WholeNumber("n"), 0u);
    // The largest 64-bit value must come through unrounded, which a double could not do; one more
    // is refused below instead of wrapping to 0.
    EXPECT_EQ(number("18446744073709551615").WholeNumber("n"), 18446744073709551615u);
    for (const char* wrong : {"-1", "nan", "1.5", "1e3", "+1", " 1", "", "18446744073709551616"})
        EXPECT_THROW(number(wrong).WholeNumber("n"), app::CommandLineError) << wrong;
    EXPECT_EQ(app::CommandLine::Parse({}, options).WholeNumber("n"), std::nullopt);
}

TEST(PixelSize, ParsesWidthByHeight) {
    auto size = app::PixelSize::Parse("1080x1920");
    EXPECT_EQ(size.width, 1080);
    EXPECT_EQ(size.height, 1920);
    auto widest = app::PixelSize::Parse("99999x00960");  // up to five digits a side, leading zeros too
    EXPECT_EQ(widest.width, 99999);
    EXPECT_EQ(widest.height, 960);
    for (const char* wrong : {"1080", "1080x", "x1920", "0x960", "540 x 960", "-5x10", "540x960x2", "123456x960",
                              "540x960 ", "540X960", "+540x960", ""})
        EXPECT_THROW(app::PixelSize::Parse(wrong), app::CommandLineError) << wrong;
}

}  // namespace
