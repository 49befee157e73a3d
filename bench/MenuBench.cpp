#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/GameSetup.h"
#include "content/MainMenuScene.h"
#include "engine/DrawList.h"
#include "engine/HeadlessInput.h"
#include "engine/Preferences.h"
#include "engine/RenderBackend.h"
#include "engine/SpriteCatalog.h"
#include "engine/World.h"
#include "game/ui/screens/menu/MainMenuNavigator.h"

namespace {

constexpr float Frame = 1.0f / 60;

// Collects what a frame shows, as a window's backend would, and shows nothing.
class CollectingBackend : public engine::RenderBackend {
public:
    CollectingBackend() : RenderBackend(engine::SpriteCatalog::Shared()) {}
    void Present(const engine::DrawList& frame) override { interfaceItems = frame.interface.size(); }
    std::size_t interfaceItems = 0;
};

// A frame of the level board while a finger drags its chapters up and down: the scroll
// view, the layout of every card and portrait, and the clipping of what the window cuts.
void BM_LevelBoardFrameWhileScrolling(benchmark::State& state) {
    std::string prefs = (std::filesystem::temp_directory_path() / "ringbound-bench-XXXXXX").string();
    if (!::mkdtemp(prefs.data())) return state.SkipWithError("cannot make a preferences folder");
    engine::Preferences::Open(prefs);
    {
        engine::World world;
        engine::HeadlessInput input;
        world.SetInputBackend(&input);
        app::GameSetup::Open(world, content::MainMenuScene::Name);
        for (int i = 0; i < 3; ++i) world.Step(Frame);
        ui::screens::menu::MainMenuNavigator* navigator = nullptr;
        for (auto& root : world.Scenes().Active().Roots())
            if (!navigator) navigator = root->GetComponentInChildren<ui::screens::menu::MainMenuNavigator>();
        if (!navigator) return state.SkipWithError("no main menu");
        navigator->OpenSelectLevel(true);
        for (int i = 0; i < 30; ++i) world.Step(Frame);

        CollectingBackend backend;
        backend.Attach(world);
        input.TouchDown(1, {270, 480});
        world.Step(Frame);
        float y = 480, step = 12;
        for (auto _ : state) {
            y += step;
            if (y > 900 || y < 100) step = -step;
            input.TouchMove(1, {270, y});
            world.Step(Frame);
        }
        state.counters["interface_items"] = static_cast<double>(backend.interfaceItems);
        backend.Detach();
    }
    engine::Preferences::Open(engine::Preferences::DefaultFolder());
    std::error_code ignored;
    std::filesystem::remove_all(prefs, ignored);
}
BENCHMARK(BM_LevelBoardFrameWhileScrolling);

}  // namespace
