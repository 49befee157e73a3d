#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include "app/CommandLineError.h"
#include "app/PixelSize.h"

namespace {

const std::vector<app::OptionSpec> ShotOptions{{"scene"}, {"at"}, {"stats", false}};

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
    auto line = app::CommandLine::Parse({"--at", "2s"}, ShotOptions);
    EXPECT_THROW(line.Number("at"), app::CommandLineError);
    EXPECT_THROW(line.Required("scene"), app::CommandLineError);
}

TEST(PixelSize, ParsesWidthByHeight) {
    auto size = app::PixelSize::Parse("1080x1920");
    EXPECT_EQ(size.width, 1080);
    EXPECT_EQ(size.height, 1920);
    for (const char* wrong : {"1080", "1080x", "x1920", "0x960", "540 x 960", "-5x10", "540x960x2"})
        EXPECT_THROW(app::PixelSize::Parse(wrong), app::CommandLineError) << wrong;
}

}  // namespace
