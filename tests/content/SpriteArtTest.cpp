#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace {

std::string Sprite(const std::string& file) {
    std::ifstream in(std::filesystem::path(RINGBOUND_ASSETS_DIR) / "sprites" / file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The drawing with its colours and its comment taken out: what is left is its shape.
std::string Shape(const std::string& svg) {
    return std::regex_replace(std::regex_replace(svg, std::regex("#[0-9a-fA-F]{6}"), "#"), std::regex("<!--.*?-->"), "");
}

std::vector<std::string> Colours(const std::string& svg) {
    std::vector<std::string> found;
    const std::regex hex("#[0-9a-fA-F]{6}");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), hex); it != std::sregex_iterator(); ++it)
        found.push_back(it->str());
    return found;
}

double Distance(const std::string& a, const std::string& b) {
    double sum = 0;
    for (int i = 0; i < 3; ++i) {
        double d = std::stoi(a.substr(1 + 2 * i, 2), nullptr, 16) - std::stoi(b.substr(1 + 2 * i, 2), nullptr, 16);
        sum += d * d;
    }
    return std::sqrt(sum);
}

// A player who cannot tell bronze, silver and gold apart by colour tells them by shape.
TEST(SpriteArt, TheThreeGradesBadgesDifferInShapeNotOnlyInColour) {
    const std::string bronze = Shape(Sprite("ui/badge_bronze.svg")), silver = Shape(Sprite("ui/badge_silver.svg")),
                      gold = Shape(Sprite("ui/badge_gold.svg"));
    ASSERT_FALSE(bronze.empty());
    EXPECT_NE(bronze, silver);
    EXPECT_NE(silver, gold);
    EXPECT_NE(bronze, gold);
}

// The frozen mage's shards fly over the outer ring's cyan cells: none of their colours is that cyan.
TEST(SpriteArt, TheIceShardsStandApartFromTheCyanCells) {
    const std::string cellCyan = "#7fe9ff";
    ASSERT_NE(Sprite("arena.svg").find(cellCyan), std::string::npos) << "the cells' colour moved";
    std::vector<std::string> shard = Colours(Sprite("bullet_ice_shard.svg"));
    ASSERT_FALSE(shard.empty());
    for (const std::string& colour : shard) EXPECT_GT(Distance(colour, cellCyan), 60) << colour;
}

}  // namespace
