/*
 * Writes small SVG files and a sprites.json into the fixture's directory, loads them as a catalog
 * and looks sprites up by name. A broken manifest makes the load throw, while an oversized sprite
 * only costs its own entry and a warning. The last test loads the game's own sprites instead.
 * Files must be written before Load, which reads them.
 */
#include "engine/SpriteCatalog.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"

#include "SpriteManifestFixture.h"

namespace {

using SpriteCatalogTest = enginetest::SpriteManifestFixture;

TEST_F(SpriteCatalogTest, SizesComeFromTheSvgFilesAtTheCatalogsPixelsPerUnit) {
    WriteSvg("arena.svg", 760, 640);
    WriteSvg("shot.svg", 44, 60);
    Write("sprites.json", R"({"arena": {"file": "arena.svg", "pivot": [0.5, 0.53125]},
                              "shot": {"file": "shot.svg", "pivot": [0.5, 0.36667]}})");
    auto catalog = engine::SpriteCatalog::Load(directory);

    const engine::SpriteInfo* arena = catalog.Find("arena");
    ASSERT_NE(arena, nullptr);
    constexpr float unit = engine::SpriteCatalog::PixelsPerUnit;
    EXPECT_FLOAT_EQ(arena->size.x, 760 / unit);
    EXPECT_FLOAT_EQ(arena->size.y, 640 / unit);
    // Exact comparison works because 0.5 and 0.53125 (17/32) have exact binary forms.
    EXPECT_EQ(arena->pivot, (engine::Vec2{0.5f, 0.53125f}));
    EXPECT_EQ(arena->file, directory / "arena.svg");
    EXPECT_FLOAT_EQ(catalog.Find("shot")->size.y, 60 / unit);
    EXPECT_EQ(catalog.Find("missing"), nullptr);
}

TEST_F(SpriteCatalogTest, BrokenManifestsAreErrorsThatNameTheProblem) {
    WriteSvg("ok.svg", 10, 10);
    // Has a viewBox but no width or height, and the viewBox must not stand in for them.
    Write("noSize.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\"></svg>");
    struct Case {
        const char* manifest;
        // Text the exception's message must contain, so that the error leads to the faulty file,
        // entry or attribute.
        const char* mentioned;
    } cases[] = {
        {"{not json", "sprites.json"},
        {R"({"a": {"file": "gone.svg", "pivot": [0, 0]}})", "gone.svg"},
        {R"({"a": {"file": "ok.svg"}})", "\"a\""},
        {R"({"a": {"file": "noSize.svg", "pivot": [0, 0]}})", "width"},
    };
    for (const Case& c : cases) {
        // Replaces the manifest of the round before, while the SVG files stay for all cases.
        Write("sprites.json", c.manifest);
        try {
            engine::SpriteCatalog::Load(directory);
            ADD_FAILURE() << "loaded " << c.manifest;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentioned), std::string::npos) << e.what();
        }
    }
}

TEST_F(SpriteCatalogTest, ASpriteTooLargeIsLeftOutWithAWarningNamingItsFile) {
    WriteSvg("ok.svg", 10, 10);
    // The width is far past the 4096 px limit on a side; the height alone would pass.
    WriteSvg("huge.svg", 100000, 10);
    Write("sprites.json", R"({"ok": {"file": "ok.svg", "pivot": [0, 0]}, "huge": {"file": "huge.svg", "pivot": [0, 0]}})");
    std::vector<std::string> warnings;
    // Must be in place before Load to catch its warning. Being declared after the vector it fills,
    // the sink is destroyed first.
    engine::ScopedLogSink sink([&](engine::LogLevel, std::string_view message) { warnings.emplace_back(message); });
    auto catalog = engine::SpriteCatalog::Load(directory);
    EXPECT_NE(catalog.Find("ok"), nullptr);
    EXPECT_EQ(catalog.Find("huge"), nullptr);
    // Stops the test here if the count is off, since the next line reads warnings[0].
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find((directory / "huge.svg").string()), std::string::npos) << warnings[0];
}

TEST(SpriteCatalog, TheGamesManifestLoads) {
    // The directory is a macro that the build has to define as a string.
    auto catalog = engine::SpriteCatalog::Load(std::filesystem::path(RINGBOUND_ASSETS_DIR) / "sprites");
    const engine::SpriteInfo* boss = catalog.Find("wolf_mage");
    ASSERT_NE(boss, nullptr);
    constexpr float unit = engine::SpriteCatalog::PixelsPerUnit;
    EXPECT_FLOAT_EQ(boss->size.x, 160 / unit);
    EXPECT_FLOAT_EQ(boss->size.y, 180 / unit);
}

}  // namespace
