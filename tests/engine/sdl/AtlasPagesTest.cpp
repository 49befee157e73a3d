#include "engine/sdl/AtlasPages.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <memory>

namespace {

constexpr int AtlasTestSide = 100;

using AtlasTestSurface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

AtlasTestSurface AtlasTestPicture(int width, int height, Uint32 rgba) {
    AtlasTestSurface picture{SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface};
    SDL_FillRect(picture.get(), nullptr, SDL_MapRGBA(picture->format, rgba >> 24, (rgba >> 16) & 0xff, (rgba >> 8) & 0xff, rgba & 0xff));
    return picture;
}

// Pages drawn by SDL's software renderer onto a blue image, so that what a page leaves
// transparent shows blue.
class AtlasPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(target);
        ASSERT_TRUE(renderer);
    }

    // Draws the whole texture of a region onto the blue image at its own size.
    void DrawPage(const engine::sdl::AtlasRegion& region) {
        int width = 0, height = 0;
        SDL_QueryTexture(region.page, nullptr, nullptr, &width, &height);
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 255, 255);
        SDL_RenderClear(renderer.get());
        const SDL_Rect whole{0, 0, width, height};
        SDL_RenderCopy(renderer.get(), region.page, nullptr, &whole);
    }

    SDL_Color At(int x, int y) const {
        Uint8 r, g, b;
        SDL_GetRGB(static_cast<const Uint32*>(target->pixels)[y * target->w + x], target->format, &r, &g, &b);
        return {r, g, b, 255};
    }

    // The pixel of the page under a point of a region, given as fractions of the region.
    SDL_Color InRegion(const engine::sdl::AtlasRegion& region, float across, float down, int pageSide) const {
        const float u = region.left + (region.right - region.left) * across;
        const float v = region.top + (region.bottom - region.top) * down;
        return At(static_cast<int>(std::floor(u * pageSide)), static_cast<int>(std::floor(v * pageSide)));
    }

    AtlasTestSurface target{SDL_CreateRGBSurfaceWithFormat(0, 2 * AtlasTestSide, 2 * AtlasTestSide, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface};
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer{SDL_CreateSoftwareRenderer(target.get()),
                                                                    SDL_DestroyRenderer};
};

bool IsAtlasTestBackground(SDL_Color c) { return c.r == 0 && c.g == 0 && c.b == 255; }

TEST_F(AtlasPagesTest, PicturesShareAPageOrGetTheirOwnBySize) {
    struct Case {
        int width, height;
        bool shares;
    };
    // A page is 100 pixels with a 2 pixel gutter round each picture.
    for (Case c : {Case{10, 10, true}, Case{96, 10, true}, Case{97, 10, false}, Case{10, 46, true},
                   Case{10, 47, false}, Case{150, 150, false}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        engine::sdl::AtlasPages pages(renderer.get(), AtlasTestSide);
        auto region = pages.Add(*AtlasTestPicture(c.width, c.height, 0xff0000ff));
        ASSERT_TRUE(region);
        EXPECT_EQ(pages.SharedPageCount(), c.shares ? 1u : 0u);
        EXPECT_EQ(pages.PageCount(), 1u);
        int width = 0, height = 0;
        SDL_QueryTexture(region->page, nullptr, nullptr, &width, &height);
        if (c.shares) {
            EXPECT_EQ(width, AtlasTestSide);
            EXPECT_EQ(height, AtlasTestSide);
        } else {
            // Exactly the picture, and the picture is all of it.
            EXPECT_EQ(width, c.width);
            EXPECT_EQ(height, c.height);
            EXPECT_EQ(region->left, 0);
            EXPECT_EQ(region->top, 0);
            EXPECT_EQ(region->right, 1);
            EXPECT_EQ(region->bottom, 1);
        }
    }
}

TEST_F(AtlasPagesTest, PicturesOnASharedPageKeepTransparentGutters) {
    engine::sdl::AtlasPages pages(renderer.get(), AtlasTestSide);
    auto red = pages.Add(*AtlasTestPicture(30, 20, 0xff0000ff));
    auto green = pages.Add(*AtlasTestPicture(90, 8, 0x00ff00ff));  // too wide for the first row's rest
    ASSERT_TRUE(red && green);
    ASSERT_EQ(red->page, green->page);
    auto white = pages.White();
    ASSERT_TRUE(white);
    EXPECT_EQ(white->page, red->page);

    DrawPage(*red);
    EXPECT_EQ(InRegion(*red, 0.5f, 0.5f, AtlasTestSide).r, 255);
    EXPECT_EQ(InRegion(*green, 0.5f, 0.5f, AtlasTestSide).g, 255);
    const SDL_Color patch = InRegion(*white, 0, 0, AtlasTestSide);
    EXPECT_EQ(patch.r + patch.g + patch.b, 3 * 255);
    // The gutters round the white patch, right of the red picture, above and below the green one.
    const float greenTop = green->top * AtlasTestSide, greenBottom = green->bottom * AtlasTestSide;
    for (auto [x, y] : {std::pair{0.0f, 0.0f}, {red->right * AtlasTestSide + 1, 10.0f}, {5.0f, greenTop - 1},
                        {50.0f, greenBottom + 1}})
        EXPECT_TRUE(IsAtlasTestBackground(At(static_cast<int>(x), static_cast<int>(y)))) << x << "," << y;
}

}  // namespace
