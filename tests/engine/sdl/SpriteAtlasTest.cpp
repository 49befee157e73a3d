#include "engine/sdl/SpriteAtlas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "../SpriteManifestFixture.h"
#include "engine/SpriteCatalog.h"
#include "engine/sdl/SdlOffscreen.h"
#include "engine/sdl/SdlSession.h"

namespace {

using engine::sdl::SpriteAtlas;

// Pictures rasterised in the background, as a window's renderer has them, drawn into a 400x400 image.
class BackgroundPicturesTest : public enginetest::SpriteManifestFixture {
protected:
    void SetUp() override {
        SpriteManifestFixture::SetUp();
        // One world unit: red above, blue below.
        Write("halves.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"75\" height=\"75\" viewBox=\"0 0 75 75\">"
                            "<rect width=\"75\" height=\"38\" fill=\"#ff0000\"/>"
                            "<rect y=\"37\" width=\"75\" height=\"38\" fill=\"#0000ff\"/></svg>");
        Write("gone.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"75\" height=\"75\"/>");
        Write("sprites.json", R"({"halves": {"file": "halves.svg", "pivot": [0, 0]},
                                  "gone": {"file": "gone.svg", "pivot": [0, 0]}})");
        catalog = engine::SpriteCatalog::Load(directory);
        image.emplace(400, 400, catalog, std::filesystem::path(RINGBOUND_ASSETS_DIR) / "fonts" / "DejaVuSans.ttf",
                      std::filesystem::path{}, SpriteAtlas::Pictures::InBackground);
        frame.screenSize = {400, 400};
    }

    // The sprite over the whole image at this scale.
    void Show(const char* sprite, float pixelsPerUnit) {
        frame.pixelsPerUnit = pixelsPerUnit;
        frame.sprites = {{catalog.Find(sprite), {{{0, 0}, {400, 0}, {400, 400}, {0, 400}}}, engine::Color::White()}};
    }

    // Presents the frame until no picture is waiting; the frames that took, or none when they never came.
    std::optional<int> PresentUntilDrawn() {
        for (int frames = 1; frames <= 5000; ++frames) {
            image->Renderer().Present(frame);
            if (image->Renderer().LastFrame().picturesWaiting == 0) return frames;
            SDL_Delay(1);
        }
        return std::nullopt;
    }

    void ExpectHalves(const std::string& when) {
        SCOPED_TRACE(when);
        for (auto [y, red] : {std::pair{20, true}, {180, true}, {220, false}, {380, false}}) {
            SDL_Color pixel = image->PixelAt(200, y);
            EXPECT_EQ(pixel.r, red ? 255 : 0) << "row " << y;
            EXPECT_EQ(pixel.b, red ? 0 : 255) << "row " << y;
        }
    }

    engine::sdl::SdlSession session{engine::sdl::SdlSession::Mode::Offscreen};
    engine::SpriteCatalog catalog;
    std::optional<engine::sdl::SdlOffscreen> image;
    engine::DrawList frame;
};

TEST_F(BackgroundPicturesTest, ASpriteIsLeftOutUntilItsPictureIsReadyThenDrawnWhole) {
    // 1200x1200 pixels: a page of its own, copied in over more than one frame.
    Show("halves", 1200);
    image->Renderer().Present(frame);
    EXPECT_EQ(image->Renderer().LastFrame().picturesWaiting, 1);
    EXPECT_EQ(image->Renderer().LastFrame().sprites, 0);
    EXPECT_EQ(image->PixelAt(200, 380).b, 0) << "nothing drawn yet";

    ASSERT_GT(PresentUntilDrawn().value_or(0), 1) << "the picture never came, or came with no frame between";
    EXPECT_EQ(image->Renderer().LastFrame().sprites, 1);
    ExpectHalves("drawn");
}

TEST_F(BackgroundPicturesTest, ANewScaleShowsTheOldPictureUntilTheNewOneIsReady) {
    Show("halves", 100);
    ASSERT_TRUE(PresentUntilDrawn());
    Show("halves", 1200);
    image->Renderer().Present(frame);
    EXPECT_EQ(image->Renderer().LastFrame().picturesWaiting, 1);
    EXPECT_EQ(image->Renderer().LastFrame().sprites, 1) << "the old picture, stretched";
    ExpectHalves("while the new picture is drawn");
    ASSERT_TRUE(PresentUntilDrawn());
    ExpectHalves("at the new scale");
    // And back, across the step again before the new one is ready: still no frame without it.
    Show("halves", 100);
    image->Renderer().Present(frame);
    Show("halves", 1200);
    image->Renderer().Present(frame);
    EXPECT_EQ(image->Renderer().LastFrame().sprites, 1);
    ASSERT_TRUE(PresentUntilDrawn());
    ExpectHalves("after two changes");
}

TEST_F(BackgroundPicturesTest, AFileThatCannotBeReadIsGivenUpAndNotAskedAgain) {
    std::filesystem::remove(directory / "gone.svg");
    Show("gone", 100);
    ASSERT_TRUE(PresentUntilDrawn());
    EXPECT_EQ(image->Renderer().LastFrame().sprites, 0);
    image->Renderer().Present(frame);
    EXPECT_EQ(image->Renderer().LastFrame().picturesWaiting, 0);
}

}  // namespace
