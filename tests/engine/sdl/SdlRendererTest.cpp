/*
 * Draws small frames into a 200x200 offscreen image and checks the pixels read back together with
 * the renderer's own counts of draw calls and sprites. The fixture writes three one-colour SVGs
 * and a manifest, loads a catalog from them and builds the image on that catalog. Each test that
 * draws then fills the shared frame, presents it and probes points well inside the squares, where
 * the colour must be exact. The last test builds a second image with an unusable font and expects
 * the constructor to throw.
 */
#include "engine/sdl/SdlRenderer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "../SpriteManifestFixture.h"
#include "engine/SpriteCatalog.h"
#include "engine/sdl/SdlOffscreen.h"
#include "engine/sdl/SdlSession.h"

namespace {

// Solid squares of three colours on a 200x200 image, at 50 screen pixels per sprite.
class SdlRendererTest : public enginetest::SpriteManifestFixture {
protected:
    void SetUp() override {
        SpriteManifestFixture::SetUp();
        for (auto [name, fill] : {std::pair{"red", "#ff0000"}, {"green", "#00ff00"}, {"blue", "#0000ff"}}) {
            Write(std::string(name) + ".svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"75\" height=\"75\">"
                                              "<rect width=\"75\" height=\"75\" fill=\"" + std::string(fill) + "\"/></svg>");
        }
        Write("sprites.json", R"({"red": {"file": "red.svg", "pivot": [0, 0]},
                                  "green": {"file": "green.svg", "pivot": [0, 0]},
                                  "blue": {"file": "blue.svg", "pivot": [0, 0]}})");
        // The catalog reads the files written above, and the image is built on the catalog, so
        // these steps can't change places.
        catalog = engine::SpriteCatalog::Load(directory);
        image.emplace(200, 200, catalog, std::filesystem::path(RINGBOUND_ASSETS_DIR) / "fonts" / "DejaVuSans.ttf");
        frame.screenSize = {200, 200};
        frame.pixelsPerUnit = 50;
    }

    // A square of `side` pixels with its bottom-left corner at (x, y), y up.
    static engine::SpriteQuad Square(const engine::SpriteInfo* sprite, float x, float y, float side,
                                     engine::Color color = engine::Color::White()) {
        // Corners run from the bottom-left to the bottom-right, top-right and top-left.
        return {sprite, {{{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}}}, color};
    }

    // The pixel `x` from the left and `y` from the bottom.
    SDL_Color At(int x, int y) const { return image->PixelAt(x, 199 - y); }

    // Members are destroyed in reverse order, so the session, declared first, outlives the image
    // that draws under it. The image is optional because it can only be built in SetUp, once the
    // catalog is loaded.
    engine::sdl::SdlSession session{engine::sdl::SdlSession::Mode::Offscreen};
    engine::SpriteCatalog catalog;
    std::optional<engine::sdl::SdlOffscreen> image;
    engine::DrawList frame;
};

void ExpectColour(SDL_Color actual, Uint8 r, Uint8 g, Uint8 b) {
    EXPECT_EQ(actual.r, r);
    EXPECT_EQ(actual.g, g);
    EXPECT_EQ(actual.b, b);
}

TEST_F(SdlRendererTest, SpritesTextsAndFlatQuadsOfAWholeFrameShareAFewCalls) {
    // The null sprite makes a flat quad in its own colour, here yellow. It stands between textured
    // squares on purpose: if it needed a draw call of its own, it would split the batch and the
    // count below would exceed three.
    frame.sprites = {Square(catalog.Find("red"), 0, 0, 50), Square(catalog.Find("green"), 50, 0, 50),
                     Square(nullptr, 100, 0, 50, {1, 1, 0, 1}), Square(catalog.Find("blue"), 150, 0, 50),
                     Square(catalog.Find("red"), 0, 150, 50)};
    frame.texts.push_back({"Ringbound", 24, engine::Color::White(), {100, 100}, {0.5f, 0.5f}});
    engine::DrawLayer overlay;
    overlay.sprites.push_back(Square(catalog.Find("green"), 150, 150, 50, {1, 1, 1, 1}));
    frame.overlays.push_back(overlay);
    image->Renderer().Present(frame);

    // The sprites' page, the texts' page, then the sprites' page again for the overlay.
    EXPECT_EQ(image->Renderer().LastFrame().drawCalls, 3);
    // Five quads in the frame and one in the overlay; the flat quad counts, the text doesn't.
    EXPECT_EQ(image->Renderer().LastFrame().sprites, 6);
    ExpectColour(At(25, 25), 255, 0, 0);
    ExpectColour(At(75, 25), 0, 255, 0);
    ExpectColour(At(125, 25), 255, 255, 0);
    ExpectColour(At(175, 25), 0, 0, 255);
    ExpectColour(At(25, 175), 255, 0, 0);
    ExpectColour(At(175, 175), 0, 255, 0);
    // Neighbours on the page do not bleed into a sprite's edge.
    ExpectColour(At(51, 25), 0, 255, 0);
    // The green square covers columns 50 to 99, so 51 and 98 lie one pixel in from its outermost
    // columns.
    ExpectColour(At(98, 25), 0, 255, 0);
    // The text is white on the background somewhere in its box.
    int brightest = 0;
    // The squares cover only rows 0 to 49 and 150 to 199, so nothing but the text can brighten the
    // green channel here.
    for (int x = 60; x < 140; ++x)
        for (int y = 90; y < 110; ++y) brightest = std::max<int>(brightest, At(x, y).g);
    EXPECT_GT(brightest, 200);
}

TEST_F(SdlRendererTest, ANewScaleRastersTheSpritesAgain) {
    frame.sprites = {Square(catalog.Find("blue"), 0, 0, 50)};
    image->Renderer().Present(frame);
    frame.pixelsPerUnit = 150;
    // Blue now covers three times the pixels per side, and its far corner is probed as well as its
    // near one. Red wasn't in the first frame and is drawn smaller than the new scale, yet both
    // must still fit in one draw call.
    frame.sprites = {Square(catalog.Find("blue"), 0, 0, 150), Square(catalog.Find("red"), 150, 0, 50)};
    image->Renderer().Present(frame);
    EXPECT_EQ(image->Renderer().LastFrame().drawCalls, 1);
    ExpectColour(At(10, 10), 0, 0, 255);
    ExpectColour(At(140, 140), 0, 0, 255);
    ExpectColour(At(175, 25), 255, 0, 0);
}

TEST_F(SdlRendererTest, AFontThatCannotBeReadStopsTheStartNamingIt) {
    // One file doesn't exist; the other was written by SetUp and can be read, but holds JSON.
    for (const char* font : {"missing.ttf", "sprites.json"}) {
        auto file = directory / font;
        try {
            engine::sdl::SdlOffscreen broken(20, 20, catalog, file);
            ADD_FAILURE() << font << " was taken for a font";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
        }
    }
}

}  // namespace
