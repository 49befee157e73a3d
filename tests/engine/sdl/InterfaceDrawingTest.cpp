#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Camera.h"
#include "engine/Screen.h"
#include "engine/SpriteCatalog.h"
#include "engine/World.h"
#include "engine/sdl/SdlOffscreen.h"
#include "engine/sdl/SdlSession.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Elements.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// A 540x960 image over a black world, with a canvas to lay the interface on.
class InterfaceDrawing : public ::testing::Test {
protected:
    InterfaceDrawing() {
        world.Service<engine::Screen>().SetSize(540, 960);
        world.CreateObject("Camera").AddComponent<engine::Camera>().backgroundColor = {0, 0, 0, 1};
    }

    // Draws one frame of the world into the image.
    void Draw() {
        picture.Renderer().Attach(world);
        world.Step(1.0f / 60);
        picture.Renderer().Detach();
    }

    engine::sdl::SdlSession session{engine::sdl::SdlSession::Mode::Offscreen};
    engine::World world;
    engine::ui::Canvas& canvas = engine::ui::CreateCanvas(world, "Canvas");
    std::filesystem::path fonts = std::filesystem::path(RINGBOUND_ASSETS_DIR) / "fonts";
    engine::sdl::SdlOffscreen picture{540, 960, engine::SpriteCatalog::Shared(), fonts / "DejaVuSans.ttf",
                                      fonts / "DejaVuSans-Bold.ttf"};
};

// The interface lands over the world: a plain red bar filled to half, and white
// text inside a box, on a 540x960 image (a canvas unit is half a pixel).
TEST_F(InterfaceDrawing, PicturesAndTextsLandOverTheWorld) {
    auto& bar = engine::ui::CreateElement(canvas.Object(), "bar");
    bar.Place({0, 0}, {0, 0}, {1080, 200});
    auto& image = bar.Object().AddComponent<engine::ui::Image>();
    image.color = {1, 0, 0, 1};
    image.fillMethod = engine::ui::Image::FillMethod::Horizontal;
    image.fillAmount = 0.5f;
    auto& label = engine::ui::CreateElement(canvas.Object(), "label");
    label.Place({0.5f, 0.5f}, {}, {1000, 300});
    auto& text = label.Object().AddComponent<engine::ui::Text>();
    text.text = "MMMMMMMM";  // three times too wide at this size: set smaller to fit
    text.fontSize = 200;
    text.bold = true;

    Draw();

    EXPECT_EQ(picture.PixelAt(100, 960 - 20).r, 255);  // bottom rows, left half
    EXPECT_EQ(picture.PixelAt(400, 960 - 20).r, 0);    // right half: not filled
    int lit = 0, outside = 0;
    for (int x = 0; x < 540; ++x) {
        for (int y = 380; y < 580; ++y) lit += picture.PixelAt(x, y).g > 128;
        outside += picture.PixelAt(x, 300).g > 128 || picture.PixelAt(x, 660).g > 128;
    }
    EXPECT_GT(lit, 500);
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(picture.PixelAt(5, 480).g, 0);  // the shrunken line keeps inside the box's width
}

// A window (a mask) over the middle third of the screen's height, and under it a red
// block and a line of white letters that both reach far past it: only the window shows them.
TEST_F(InterfaceDrawing, AMaskShowsOnlyWhatLiesInsideItsWindow) {
    auto& window = engine::ui::CreateElement(canvas.Object(), "window");
    window.Place({0.5f, 0.5f}, {}, {1080, 640});  // pixels 320 to 640 from the bottom
    window.Object().AddComponent<engine::ui::RectMask>();
    auto& block = engine::ui::CreateElement(window.Object(), "block");
    block.Place({0, 0.5f}, {}, {540, 1600});  // the left half, from 80 to 880 pixels up
    block.Object().AddComponent<engine::ui::Image>().color = {1, 0, 0, 1};
    auto& label = engine::ui::CreateElement(window.Object(), "label");
    label.Place({1, 1}, {0, 200}, {540, 400});  // the right half, rows 220 to 420: its lower half inside
    auto& text = label.Object().AddComponent<engine::ui::Text>();
    text.text = "MMM";
    text.fontSize = 360;
    text.bold = true;

    Draw();

    // Rows count from the top: the window spans rows 320 to 640.
    EXPECT_EQ(picture.PixelAt(100, 480).r, 255);
    EXPECT_EQ(picture.PixelAt(100, 330).r, 255);
    EXPECT_EQ(picture.PixelAt(100, 300).r, 0) << "above the window";
    EXPECT_EQ(picture.PixelAt(100, 660).r, 0) << "below it";
    int inside = 0, outside = 0;
    for (int x = 270; x < 540; ++x) {
        for (int y = 322; y < 420; ++y) inside += picture.PixelAt(x, y).g > 128;
        for (int y = 200; y < 318; ++y) outside += picture.PixelAt(x, y).g > 128;
    }
    EXPECT_GT(inside, 200) << "the letters' lower half";
    EXPECT_EQ(outside, 0) << "their upper half is cut off";
}

}  // namespace
