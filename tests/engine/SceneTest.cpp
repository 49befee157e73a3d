/*
 * Exercises scene switching: loads put off to the end of the frame, background loads, objects kept
 * across loads and unknown names. The fixture registers two scenes whose builders each make one
 * probe object that writes to a shared journal. It then loads Menu at once and empties the
 * journal, so a test reads what its own steps cause.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/World.h"

using enginetest::Probe;
using Journal = std::vector<std::string>;

namespace {

struct Scenes : ::testing::Test {
    // Declared before the world and so destroyed after it, because the probes hold a pointer to
    // it.
    Journal journal;
    engine::World world;
    std::vector<std::string> changes;
    rx::Subscription changesSubscription;

    void SetUp() override {
        for (std::string name : {"Menu", "Game"}) {
            world.Scenes().Register(name, [this, name](engine::World& w) {
                auto& o = w.CreateObject(name + "-object");
                auto& p = o.AddComponent<Probe>();
                p.label = name;
                p.journal = &journal;
                p.logFrames = false;
            });
        }
        // Subscribed before the first load and not cleared with the journal, which is why "Menu"
        // heads the expected changes.
        changesSubscription =
            world.Scenes().ObserveActiveSceneChanged().Subscribe([this](const std::string& s) { changes.push_back(s); });
        world.Scenes().LoadNow("Menu");
        journal.clear();
    }
};

TEST_F(Scenes, PlainLoadHappensAtTheEndOfTheFrame) {
    engine::Ref<engine::SceneObject> menuObject(world.Scenes().Active().Roots().at(0).get());
    world.Scenes().Load("Game");
    EXPECT_EQ(world.Scenes().ActiveName(), "Menu");
    world.Step(0.02f);
    EXPECT_EQ(world.Scenes().ActiveName(), "Game");
    EXPECT_FALSE(menuObject);
    // Menu's probe still starts within this step because the load waits for the frame's end.
    // Game's probe is created too late to start in it.
    EXPECT_EQ(journal, (Journal{"Menu:start", "Menu:disable", "Menu:destroyed", "Game:create", "Game:enable"}));
    EXPECT_EQ(changes, (std::vector<std::string>{"Menu", "Game"}));
}

TEST_F(Scenes, KeptObjectsSurviveLoads) {
    auto& keeper = world.CreateObject("keeper");
    keeper.tag = "Keeper";
    world.KeepAcrossLoads(keeper);
    engine::Ref<engine::SceneObject> kept(keeper);
    world.Scenes().Load("Game");
    world.Step(0.02f);
    world.Scenes().Load("Menu");
    world.Step(0.02f);
    EXPECT_TRUE(kept);
    EXPECT_EQ(world.FindWithTag("Keeper"), kept.Get());
}

TEST_F(Scenes, BackgroundLoadCompletesInALaterFrame) {
    auto load = world.Scenes().LoadInBackground("Game");
    EXPECT_FALSE(load->IsDone());
    world.Step(0.02f);
    EXPECT_FALSE(load->IsDone());
    EXPECT_GT(load->Progress(), 0.0f);
    EXPECT_EQ(world.Scenes().ActiveName(), "Menu");
    world.Step(0.02f);
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(world.Scenes().ActiveName(), "Game");
}

TEST_F(Scenes, UnknownSceneIsAnError) {
    EXPECT_THROW(world.Scenes().Load("Nowhere"), std::out_of_range);
}

}  // namespace
