/*
 * Drives scene loads through SceneLoading::Load and records each change of the active scene in
 * `loads`. With a curtain, the load waits for the screen to go black, and the screen clears again
 * afterwards; a scene that was not registered leaves `loads` empty. Without a curtain the change
 * comes with the next step. The curtain has to outlive the change of scene, as the tests go on
 * reading `fader` after Next has loaded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Elements.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/common/SceneLoading.h"
#include "game/ui/widgets/SceneFader.h"

namespace {

using ui::widgets::SceneFader;

// The curtain made as the start scene makes it, over two scenes it goes between.
class SceneFaderTest : public ::testing::Test {
protected:
    SceneFaderTest() {
        world.Scenes().Register("Start", [this](engine::World& w) {
            auto& canvas = engine::ui::CreateCanvas(w, "Curtain", 1000).Object();
            fader = &canvas.AddComponent<SceneFader>();
            fader->group = canvas.AddComponent<engine::ui::CanvasGroup>();
            fader->blackScreen = engine::ui::CreateElement(canvas, "Black").Stretch().Object().AddComponent<engine::ui::Image>();
        });
        world.Scenes().Register("Next", [](engine::World&) {});
        world.Scenes().ObserveActiveSceneChanged().Subscribe([this](const std::string& name) { loads.push_back(name); });
        world.Scenes().LoadNow("Start");
        // Gives the curtain a second to clear after the opening scene; emptying `loads` then lets
        // the tests count their own loads alone.
        Seconds(1);
        loads.clear();
    }
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) world.Step(1.0f / 60);
    }
    // An inactive image is not drawn, so it counts as 0 whatever alpha it still holds.
    float Black() { return fader->blackScreen->Object().ActiveSelf() ? fader->blackScreen->color.a : 0; }

    engine::World world;
    SceneFader* fader = nullptr;
    std::vector<std::string> loads;
};

TEST_F(SceneFaderTest, FallsToBlackThenLoadsOnceAndTheNewSceneRisesOutOfIt) {
    EXPECT_FLOAT_EQ(Black(), 0);
    common::SceneLoading::Load(world, "Next");
    common::SceneLoading::Load(world, "Next");  // a double tap
    EXPECT_TRUE(fader->group->blocksRaycasts) << "the falling curtain takes the touches";
    // Nine frames in, the curtain is partly down and nothing has loaded; nine more, 0.3 s in all,
    // take it past the load while the screen is still nearly black.
    Seconds(0.15f);
    EXPECT_GT(Black(), 0.3f);
    EXPECT_TRUE(loads.empty());
    Seconds(0.15f);
    EXPECT_EQ(loads, (std::vector<std::string>{"Next"}));
    EXPECT_FALSE(fader->group->blocksRaycasts);
    EXPECT_GT(Black(), 0.9f);
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(Black(), 0);
    EXPECT_EQ(loads.size(), 1u);
}

TEST_F(SceneFaderTest, ASceneThatIsNotThereLeavesTheCurrentOneToRiseAgain) {
    std::vector<std::string> warnings;
    // The sink writes to `warnings` until the test ends, so `warnings` has to be declared before
    // it.
    engine::ScopedLogSink sink([&](engine::LogLevel, std::string_view message) { warnings.emplace_back(message); });
    common::SceneLoading::Load(world, "Nowhere");
    Seconds(1);
    EXPECT_TRUE(loads.empty());
    EXPECT_FLOAT_EQ(Black(), 0);
    EXPECT_FALSE(fader->IsLoading());
    EXPECT_EQ(warnings.size(), 1u);
    // The failed load must not leave the curtain busy: the same fader takes a new load and opens
    // its scene within 0.3 s.
    common::SceneLoading::Load(world, "Next");
    Seconds(0.3f);
    EXPECT_EQ(loads, (std::vector<std::string>{"Next"}));
}

// Once the curtain is gone, a load opens its scene at the end of the frame with nothing to fall.
TEST_F(SceneFaderTest, WithoutACurtainALoadOpensTheSceneAtTheEndOfTheFrame) {
    world.DestroyImmediate(fader->Object());
    common::SceneLoading::Load(world, "Next");
    EXPECT_TRUE(loads.empty());
    world.Step(1.0f / 60);
    EXPECT_EQ(loads, (std::vector<std::string>{"Next"}));
}

}  // namespace
