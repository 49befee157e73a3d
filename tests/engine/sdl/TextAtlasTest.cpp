#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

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

// With the frame's time spent, a frame still renders its first few new lines; the others wait
// for the next frames, and come then.
TEST(TextAtlas, NewLinesPastTheFramesFewWaitOnceItsTimeIsSpent) {
    engine::sdl::SdlSession session{engine::sdl::SdlSession::Mode::Offscreen};
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> image{
        SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface};
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer{SDL_CreateSoftwareRenderer(image.get()),
                                                                   SDL_DestroyRenderer};
    ASSERT_TRUE(renderer);
    engine::sdl::FrameBudget spent(1e-9);
    spent.Restart();
    engine::sdl::TextAtlas atlas(renderer.get(), app::GameSetup::FontFile(), &spent);
    auto drawn = [&] {
        int lines = 0;
        for (int i = 0; i < 10; ++i) lines += atlas.Get("line " + std::to_string(i), 30).region.has_value();
        return lines;
    };
    std::vector<int> perFrame;
    for (int frame = 0; frame < 4; ++frame) {
        perFrame.push_back(drawn());
        EXPECT_EQ(atlas.Waiting(), 10 - perFrame.back()) << "frame " << frame;
        atlas.EndFrame();
    }
    EXPECT_EQ(perFrame, (std::vector<int>{4, 8, 10, 10}));
}

}  // namespace
