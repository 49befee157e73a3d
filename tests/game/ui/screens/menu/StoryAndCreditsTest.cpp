/*
 * Runs the story pages and the rolling credits inside real scene changes: the base fixture
 * registers the scene under test and an empty one to follow it, loads the first and notes the game
 * time at which the second becomes active. Each derived fixture hands `Open` a builder that fills
 * in its component's fields and keeps a pointer to it, then steps one frame. The tests call the
 * component directly and let time pass with `Frames` and `Seconds`, which stop as soon as the next
 * scene has opened.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "CompiledCatalogue.h"
#include "engine/Localization.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Elements.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/screens/menu/Credits.h"
#include "game/ui/screens/menu/StoryScreen.h"

namespace {

using ui::screens::menu::Credits;
using ui::screens::menu::StoryScreen;

constexpr float StoryFrame = 1.0f / 60;

// A world with two scenes: the one under test, built by `build`, and the one it goes on to,
// whose opening time is noted.
class MenuScenesTest : public ::testing::Test {
protected:
    // Subscribes before loading and keeps just the first opening of `next`. The pointer itself is
    // captured, not a copy of the text, so the text must outlive the subscription, as a string
    // literal does.
    void Open(std::function<void(engine::World&)> build, const char* next) {
        world.Scenes().Register("Under test", std::move(build));
        world.Scenes().Register(next, [](engine::World&) {});
        world.Scenes().ObserveActiveSceneChanged().Subscribe([this, next](const std::string& name) {
            if (name == next && !openedAt) openedAt = world.GetClock().GameTime();
        });
        world.Scenes().LoadNow("Under test");
    }
    void Frames(int count) {
        // Ends early once the next scene is open, so a generous wait such as Seconds(2) runs no
        // further than the opening.
        for (int i = 0; i < count && !openedAt; ++i) world.Step(StoryFrame);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / StoryFrame + 0.5f)); }

    engine::World world;
    std::optional<double> openedAt;
};

class StoryScreenTest : public MenuScenesTest {
protected:
    // The localization is shared by the whole process, so it is cleared before this catalogue goes
    // in and again in the destructor; otherwise texts would carry over between tests.
    StoryScreenTest() {
        auto& texts = engine::Localization::Instance();
        texts.Clear();
        texts.AddCatalogue(testing_support::CompiledCatalogue("msgctxt \"UI Localization\"\nmsgid \"a\"\nmsgstr \"First\"\n\n"
                                                    "msgctxt \"UI Localization\"\nmsgid \"b\"\nmsgstr \"Second\"\n\n"
                                                    "msgctxt \"UI Localization\"\nmsgid \"c\"\nmsgstr \"Third\"\n"),
                           "en");
        texts.SelectLocale("en");
        Open(
            [this](engine::World& w) {
                auto& canvas = engine::ui::CreateCanvas(w, "Canvas").Object();
                story = &canvas.AddComponent<StoryScreen>();
                story->pages = {{"a", engine::Sprite{"page_a"}}, {"b", engine::Sprite{"page_b"}}, {"c", engine::Sprite{"page_c"}}};
                story->nextScene = "Next";
                story->image = engine::ui::CreateElement(canvas, "Image").Object().AddComponent<engine::ui::Image>();
                story->text = engine::ui::CreateElement(canvas, "Text").Object().AddComponent<engine::ui::Text>();
                story->blackScreen = engine::ui::CreateElement(canvas, "Black").Object().AddComponent<engine::ui::Image>();
                // Starts opaque, so the later check for an alpha of 0 shows that the screen itself
                // cleared it.
                story->blackScreen->color = {0, 0, 0, 1};
            },
            "Next");
        Frames(1);
    }
    ~StoryScreenTest() override { engine::Localization::Instance().Clear(); }

    std::string Shown() { return story->image->sprite.name + " " + story->text->text; }

    StoryScreen* story = nullptr;
};

TEST_F(StoryScreenTest, ThreePagesTurnInOrderAndTheThirdTapFadesToTheNextScene) {
    EXPECT_EQ(Shown(), "page_a First");
    EXPECT_FALSE(story->blackScreen->Object().ActiveSelf());
    EXPECT_FLOAT_EQ(story->blackScreen->color.a, 0);

    story->Next();
    EXPECT_EQ(Shown(), "page_b Second");
    story->Next();
    EXPECT_EQ(Shown(), "page_c Third");
    EXPECT_TRUE(story->IsLast());

    // Taken before the tap, so the measured span covers the whole fade and the load after it.
    double tapped = world.GetClock().GameTime();
    story->Next();
    story->Next();  // a second tap while it goes dark changes nothing
    EXPECT_EQ(Shown(), "page_c Third");
    EXPECT_TRUE(story->blackScreen->Object().ActiveSelf());
    // Halfway through the fade, hence an alpha near 0.5; the tolerance of 0.05 allows for about
    // three frames.
    Seconds(0.5f);
    EXPECT_NEAR(story->blackScreen->color.a, 0.5f, 0.05f);
    Seconds(2);
    ASSERT_TRUE(openedAt);
    // One second of fade, then the background load's two frames.
    EXPECT_NEAR(*openedAt - tapped, StoryScreen::FadeInSec, 4 * StoryFrame);
}

class CreditsTest : public MenuScenesTest {
protected:
    CreditsTest() {
        Open(
            [this](engine::World& w) {
                auto& canvas = engine::ui::CreateCanvas(w, "Canvas").Object();
                auto& area = engine::ui::CreateElement(canvas, "Area").Stretch();
                auto& text = engine::ui::CreateElement(area.Object(), "Text");
                // Anchored to the area's lower left corner, so anchoredPosition counts from there.
                // The expected start of (200, -300) is half the text's width to the right and half
                // its height below that corner.
                text.anchorMin = text.anchorMax = {0, 0};
                text.sizeDelta = {400, 600};
                credits = &canvas.AddComponent<Credits>();
                // 20 s of rising and a tenth of that as a wait make the 22 s after which the menu
                // is due.
                credits->time = 20;
                credits->parent = area;
                credits->credits = text;
            },
            Credits::MainMenuScene);
        Frames(1);
    }
    engine::Vec2 TextAt() { return credits->credits->anchoredPosition; }
    bool TextShown() { return credits->credits->Object().ActiveSelf(); }

    Credits* credits = nullptr;
};

TEST_F(CreditsTest, TheTextWaitsHiddenThenRisesOverItsTimeAndTheMenuFollowsATenthLater) {
    // The canvas is the reference screen, 1080 by 1920.
    EXPECT_FALSE(TextShown());
    EXPECT_EQ(TextAt(), (engine::Vec2{200, -300}));
    Seconds(3);
    EXPECT_EQ(TextAt(), (engine::Vec2{200, -300})) << "nothing moves before it is started";

    double started = world.GetClock().GameTime();
    credits->StartCredits();
    EXPECT_TRUE(TextShown());
    Seconds(10);
    // At half time this is -300 + 0.5 * 2520 = 960. The text covers 2520 / 20 = 126 units a
    // second, about 2.1 a frame, so a tolerance of 3 allows for one frame's difference.
    EXPECT_NEAR(TextAt().y, -300 + 0.5f * (1920 + 600), 3);
    Seconds(10);
    EXPECT_NEAR(TextAt().y, 1920 + 300, 0.5f) << "at its end after 20 s";
    // 10 + 10 + 1.9 = 21.9 s since the start, just short of the end.
    Seconds(1.9f);
    EXPECT_TRUE(credits->IsStarted()) << "off the top for a tenth of its time before it ends";
    EXPECT_FALSE(openedAt);
    // Without an audio manager there is no music to fade: past 22 s the menu loads, in the background.
    Seconds(0.5f);
    ASSERT_TRUE(openedAt);
    EXPECT_NEAR(*openedAt - started, 22, 0.05);
}

}  // namespace
