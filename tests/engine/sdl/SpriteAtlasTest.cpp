#include "engine/sdl/SpriteAtlas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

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

// A sprite far larger than the screen, in four coloured quarters: red and green above, blue and
// white below, one world unit at 2000 pixels.
class LargeSpriteTest : public enginetest::SpriteManifestFixture {
protected:
    void SetUp() override {
        SpriteManifestFixture::SetUp();
        Write("quarters.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"80\" height=\"80\" viewBox=\"0 0 80 80\">"
                              "<rect width=\"40\" height=\"40\" fill=\"#ff0000\"/>"
                              "<rect x=\"40\" width=\"40\" height=\"40\" fill=\"#00ff00\"/>"
                              "<rect y=\"40\" width=\"40\" height=\"40\" fill=\"#0000ff\"/>"
                              "<rect x=\"40\" y=\"40\" width=\"40\" height=\"40\" fill=\"#ffffff\"/></svg>");
        Write("sprites.json", R"({"quarters": {"file": "quarters.svg", "pivot": [0, 0]}})");
        catalog = engine::SpriteCatalog::Load(directory);
        frame.screenSize = {200, 200};
        frame.pixelsPerUnit = 2000;
    }

    // The sprite's 2000x2000 pixels with their bottom-left corner at (x, y) of the screen.
    void Place(float x, float y) {
        frame.sprites = {{catalog.Find("quarters"), {{{x, y}, {x + 2000, y}, {x + 2000, y + 2000}, {x, y + 2000}}},
                          engine::Color::White()}};
    }

    // The colours at the screen's four corners, from its top-left, as "rgbw" letters.
    std::string Corners(engine::sdl::SdlOffscreen& image) {
        std::string seen;
        for (auto [x, y] : {std::pair{10, 10}, {190, 10}, {10, 190}, {190, 190}}) {
            SDL_Color c = image.PixelAt(x, y);
            seen += c.r > 200 && c.g > 200 ? 'w' : c.r > 200 ? 'r' : c.g > 200 ? 'g' : c.b > 200 ? 'b' : '?';
        }
        return seen;
    }

    engine::sdl::SdlSession session{engine::sdl::SdlSession::Mode::Offscreen};
    engine::SpriteCatalog catalog;
    engine::DrawList frame;
};

TEST_F(LargeSpriteTest, OnlyThePartOnTheScreenIsRasterisedAndItIsDrawnInItsPlace) {
    for (auto pictures : {SpriteAtlas::Pictures::WhenAsked, SpriteAtlas::Pictures::InBackground}) {
        SCOPED_TRACE(pictures == SpriteAtlas::Pictures::WhenAsked ? "when asked" : "in the background");
        engine::sdl::SdlOffscreen image(200, 200, catalog,
                                        std::filesystem::path(RINGBOUND_ASSETS_DIR) / "fonts" / "DejaVuSans.ttf",
                                        std::filesystem::path{}, pictures);
        auto presentUntilDrawn = [&] {
            for (int frames = 0; frames < 5000; ++frames) {
                image.Renderer().Present(frame);
                if (image.Renderer().LastFrame().picturesWaiting == 0) return true;
                SDL_Delay(1);
            }
            return false;
        };
        // The screen shows the middle of the sprite, where its four quarters meet.
        Place(-900, -900);
        ASSERT_TRUE(presentUntilDrawn());
        EXPECT_EQ(Corners(image), "rgbw");
        // Moved left by 600 pixels, the screen shows a part of the left half that was not rasterised.
        Place(-300, -900);
        ASSERT_TRUE(presentUntilDrawn());
        EXPECT_EQ(Corners(image), "rrbb");
        // And the top-right corner of the sprite on the screen's.
        Place(-1800, -1800);
        ASSERT_TRUE(presentUntilDrawn());
        EXPECT_EQ(Corners(image), "gggg");
    }
}

TEST_F(LargeSpriteTest, APictureHoldsAboutThePartShownNotTheWhole) {
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> target{
        SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface};
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer{SDL_CreateSoftwareRenderer(target.get()),
                                                                   SDL_DestroyRenderer};
    SpriteAtlas atlas(renderer.get(), catalog);
    atlas.BeginFrame(2000);
    const engine::sdl::PicturePart middle{0.45, 0.45, 0.55, 0.55};
    const SpriteAtlas::Picture* picture = atlas.Get(*catalog.Find("quarters"), middle);
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->part.Holds(middle));
    int width = 0, height = 0;
    SDL_QueryTexture(picture->region.page, nullptr, nullptr, &width, &height);
    EXPECT_LT((picture->region.right - picture->region.left) * static_cast<float>(width), 500);
    EXPECT_LT((picture->region.bottom - picture->region.top) * static_cast<float>(height), 500);
    // Asked for all of it, it holds all of it.
    picture = atlas.Get(*catalog.Find("quarters"));
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->part.IsWhole());
}

}  // namespace
