#include "engine/WindowSettings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Preferences.h"
#include "engine/World.h"

namespace {

namespace fs = std::filesystem;
using engine::Preferences;
using engine::WindowSettings;
using WindowPlacement = WindowSettings::Placement;

class WindowSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs at the same time apart.
        folder = fs::temp_directory_path() / ("ringbound-window-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        Preferences::Open(folder);
    }
    void TearDown() override {
        // The preferences must leave the folder before it is deleted.
        Preferences::Open(Preferences::DefaultFolder());
        fs::remove_all(folder);
    }
    // As the next start finds the folder: read again from its file.
    void Restart() {
        // Goes by way of the default folder, so that the second call is a real change of folder.
        Preferences::Open(Preferences::DefaultFolder());
        Preferences::Open(folder);
    }

    fs::path folder;
};

TEST_F(WindowSettingsTest, ThePlaceAndFullScreenComeBackAtTheNextStart) {
    EXPECT_EQ(WindowSettings::StoredPlacement(), std::nullopt) << "a first start opens the default window";
    EXPECT_FALSE(WindowSettings::StoredFullscreen());

    WindowSettings::StorePlacement({-1200, 40, 600, 1066});  // on a display left of the main one
    {
        engine::World world;
        auto& settings = world.Service<WindowSettings>();
        std::vector<bool> told;
        settings.ObserveFullscreen().Subscribe([&](bool on) { told.push_back(on); });
        settings.SetFullscreen(true);
        settings.SetFullscreen(true);
        EXPECT_EQ(told, (std::vector<bool>{false, true}));
    }
    Restart();
    EXPECT_EQ(WindowSettings::StoredPlacement(), (WindowPlacement{-1200, 40, 600, 1066}));
    EXPECT_TRUE(WindowSettings::StoredFullscreen());
    engine::World next;
    EXPECT_TRUE(next.Service<WindowSettings>().IsFullscreen());

    Preferences::Instance().SetInt(WindowSettings::WidthKey, 0);
    EXPECT_EQ(WindowSettings::StoredPlacement(), std::nullopt) << "a window of no size is none";

    // Values no desktop has are brought near before anything adds to them.
    for (auto [key, value] : {std::pair{WindowSettings::XKey, 2147483647}, {WindowSettings::YKey, -2147483647 - 1},
                              {WindowSettings::WidthKey, 2147483647}, {WindowSettings::HeightKey, 2147483647}})
        Preferences::Instance().SetInt(key, value);
    const WindowPlacement far{WindowSettings::FarthestPoint, -WindowSettings::FarthestPoint, WindowSettings::FarthestPoint,
                        WindowSettings::FarthestPoint};
    EXPECT_EQ(WindowSettings::StoredPlacement(), far);
    EXPECT_EQ(WindowSettings::FitOnto(far, {{0, 0, 1920, 1050}}), std::nullopt);
}

TEST_F(WindowSettingsTest, AStoredWindowOpensWhereItWasWhileADisplayShowsItsTitleBar) {
    const std::vector<WindowPlacement> displays{{0, 0, 1920, 1050}, {1920, 0, 1280, 1024}};
    struct Case {
        WindowPlacement stored;
        std::optional<WindowPlacement> opened;
    };
    const Case cases[] = {
        {{100, 80, 540, 960}, WindowPlacement{100, 80, 540, 960}},
        {{2000, 30, 540, 960}, WindowPlacement{2000, 30, 540, 960}},     // on the second display
        {{1800, 30, 540, 960}, WindowPlacement{1800, 30, 540, 960}},     // across both
        {{-2000, 30, 540, 960}, std::nullopt},                     // its display was unplugged
        {{100, -300, 540, 960}, std::nullopt},                     // title bar above every display
        {{100, 1040, 540, 960}, std::nullopt},                     // title bar below them
        {{100, 20, 540, 3000}, WindowPlacement{100, 20, 540, 1050}},      // taller than its display
        {{1700, 30, 540, 960}, WindowPlacement{1700, 30, 540, 960}},     // most of it on the first display
        {{-450, 30, 540, 960}, std::nullopt},                      // title bar seen, but little of the window
        {{100, 900, 540, 960}, std::nullopt},                      // only its top strip on screen
        {{2147483000, 30, 540, 960}, std::nullopt},                // far beyond, with no overflow
    };
    for (const Case& c : cases)
        EXPECT_EQ(WindowSettings::FitOnto(c.stored, displays), c.opened) << c.stored.x << "," << c.stored.y;
    // Mirrored displays of two sizes: the one that shows the window whole takes it, unshrunk.
    EXPECT_EQ(WindowSettings::FitOnto({100, 100, 1600, 900}, {{0, 0, 1366, 768}, {0, 0, 1920, 1080}}),
              (WindowPlacement{100, 100, 1600, 900}));
}

}  // namespace
