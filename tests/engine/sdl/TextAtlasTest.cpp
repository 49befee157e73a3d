#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "app/GameSetup.h"
#include "engine/sdl/SdlSession.h"
#include "engine/sdl/TextAtlas.h"

namespace {

// A text drawn frame after frame is broken into lines once per box: the same box finds the same
// layout, another box (a resized window, a narrower panel) gets its own.
TEST(TextAtlas, ALayoutIsKeptForItsTextSizeAndBox) {
    engine::sdl::SdlSession session{engine::sdl::SdlSession::Mode::Offscreen};
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> image{
        SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface};
    ASSERT_TRUE(image);
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer{SDL_CreateSoftwareRenderer(image.get()),
                                                                   SDL_DestroyRenderer};
    ASSERT_TRUE(renderer);
    engine::sdl::TextAtlas atlas(renderer.get(), app::GameSetup::FontFile());
    const std::string text = "two words";
    const float narrow = static_cast<float>(atlas.Width("words", 40)) + 10;

    const engine::ui::TextLayout& wide = atlas.Layout(text, 40, {1000, 200}, true);
    EXPECT_EQ(wide.lines.size(), 1u);
    atlas.EndFrame();
    const engine::ui::TextLayout& squeezed = atlas.Layout(text, 40, {narrow, 200}, true);
    EXPECT_EQ(squeezed.lines.size(), 2u);
    EXPECT_EQ(&atlas.Layout(std::string("two ") + "words", 40, {1000, 200}, true), &wide);
    EXPECT_EQ(atlas.Layout(text, 40, {1000, 200}, false).lines.size(), 1u);
}

}  // namespace
