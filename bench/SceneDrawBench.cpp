#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/GameSetup.h"
#include "app/LevelChoice.h"
#include "content/GameScene.h"
#include "content/MainMenuScene.h"
#include "engine/HeadlessInput.h"
#include "engine/Preferences.h"
#include "engine/Screen.h"
#include "engine/SpriteCatalog.h"
#include "engine/World.h"
#include "engine/sdl/SdlOffscreen.h"
#include "engine/sdl/SdlSession.h"

namespace {

constexpr float Frame = 1.0f / 60;
constexpr int Width = 1080, Height = 1920;

// The frame that first draws a freshly loaded scene at a tall phone's size: every sprite it shows
// is rasterised and packed then, which is the hitch a scene load costs. Each iteration draws the
// frame with a new renderer (empty pages); the world is made once.
void FirstDrawnFrame(benchmark::State& state, const char* scene) {
    std::string prefs = (std::filesystem::temp_directory_path() / "ringbound-bench-XXXXXX").string();
    if (!::mkdtemp(prefs.data())) return state.SkipWithError("cannot make a preferences folder");
    engine::Preferences::Open(prefs);
    {
        engine::sdl::SdlSession session(engine::sdl::SdlSession::Mode::Offscreen);
        engine::World world;
        world.Service<engine::Screen>().SetSize(Width, Height);
        engine::HeadlessInput input;
        world.SetInputBackend(&input);
        app::GameSetup::Open(world, scene, app::LevelChoice::Parse("3:0"));
        // The start scene hands over at the end of its first frame; a few more let the scene settle.
        for (int i = 0; i < 10; ++i) world.Step(Frame);
        for (auto _ : state) {
            state.PauseTiming();
            std::optional<engine::sdl::SdlOffscreen> image;
            image.emplace(Width, Height, engine::SpriteCatalog::Shared(), app::GameSetup::FontFile(),
                          app::GameSetup::BoldFontFile());
            image->Renderer().Attach(world);
            state.ResumeTiming();
            world.Step(Frame);
            state.PauseTiming();
            state.counters["sprites"] = image->Renderer().LastFrame().sprites;
            image->Renderer().Detach();
            image.reset();
            state.ResumeTiming();
        }
    }
    std::filesystem::remove_all(prefs);
}

void BM_FirstDrawnFrameOfTheMenu(benchmark::State& state) { FirstDrawnFrame(state, content::MainMenuScene::Name); }
void BM_FirstDrawnFrameOfTheLichBattle(benchmark::State& state) { FirstDrawnFrame(state, content::GameScene::Name); }

}  // namespace

BENCHMARK(BM_FirstDrawnFrameOfTheMenu)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FirstDrawnFrameOfTheLichBattle)->Unit(benchmark::kMillisecond)->UseRealTime();
