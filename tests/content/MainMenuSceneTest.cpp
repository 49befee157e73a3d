#include <gtest/gtest.h>

#include <string>

#include "content/BootScene.h"
#include "content/ContentRig.h"
#include "content/MainMenuScene.h"
#include "engine/HeadlessInput.h"
#include "engine/Screen.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "game/control/menu/FakePlayer.h"
#include "game/preferences/GameDataUtils.h"
#include "game/preferences/TutorialPrefs.h"
#include "game/ui/screens/base/Screen.h"
#include "game/ui/screens/menu/MainMenuNavigator.h"

namespace {

using control::menu::FakePlayer;

// The game from its start on a phone: the boot hands over to the main menu,
// whose figure is sent off with keys as a player would.
class MainMenuSceneTest : public ::testing::Test {
protected:
    MainMenuSceneTest() : rig("main-menu") {
        rig.world.SetInputBackend(&input);
        rig.world.Service<engine::Screen>().SetSize(540, 960);
    }

    void Start() {
        rig.world.Scenes().LoadNow(content::BootScene::Name);
        Frames(2);
        ASSERT_EQ(rig.world.Scenes().ActiveName(), content::MainMenuScene::Name);
        figure = Find<FakePlayer>();
        navigator = Find<ui::screens::menu::MainMenuNavigator>();
        ASSERT_TRUE(figure && navigator);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) rig.world.Step(1.0f / 60);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
    void Press(engine::Key key) {
        input.PressKey(key);
        Frames(1);
        input.ReleaseKey(key);
        Frames(1);
    }
    template <class T>
    T* Find() {
        for (auto& root : rig.world.Scenes().Active().Roots())
            if (auto* found = root->GetComponentInChildren<T>()) return found;
        return nullptr;
    }
    bool MenuShown() { return navigator->mainMenuScreen && navigator->mainMenuScreen->Object().ActiveSelf(); }
    float FigureAlpha() { return figure->sprite->color.a; }

    contenttest::ContentRig rig;
    engine::HeadlessInput input;
    FakePlayer* figure = nullptr;
    ui::screens::menu::MainMenuNavigator* navigator = nullptr;
};

TEST_F(MainMenuSceneTest, WithStoryAndTutorialDoneTheWalkOpensTheBoardAndBackPutsTheFigureBack) {
    preferences::GameDataUtils::SetGameStoryWatched(true);
    preferences::TutorialPrefs::SetTutorialCompleted();
    Start();
    engine::Vec3 start = figure->GetTransform().Position();
    EXPECT_TRUE(MenuShown());
    ASSERT_TRUE(figure->arrowHint);
    EXPECT_TRUE(figure->arrowHint->ActiveSelf());

    Press(engine::Key::Space);
    Seconds(0.5f);
    EXPECT_TRUE(figure->IsWalking());
    EXPECT_FALSE(figure->arrowHint->ActiveSelf());
    EXPECT_GT(figure->GetTransform().Position().y, start.y);
    Seconds(figure->moveDurationInSec + figure->fadeDurationInSec);
    EXPECT_FALSE(figure->IsWalking());
    EXPECT_FLOAT_EQ(FigureAlpha(), 0);
    EXPECT_FALSE(MenuShown()) << "the level board takes the menu's place";
    EXPECT_EQ(rig.world.Scenes().ActiveName(), content::MainMenuScene::Name);

    navigator->OpenSelectLevel(false);
    Frames(1);
    EXPECT_TRUE(MenuShown());
    EXPECT_EQ(figure->GetTransform().Position(), start);
    EXPECT_FLOAT_EQ(FigureAlpha(), 1);
    EXPECT_FLOAT_EQ(figure->shadow->color.a, 1);
    EXPECT_TRUE(figure->arrowHint->ActiveSelf());
}

}  // namespace
