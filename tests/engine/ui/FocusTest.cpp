#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandler.h"

namespace {

using engine::Key;
using engine::ui::Button;

// A panel that hears back.
class BackCounter : public engine::Cloneable<BackCounter>, public engine::ui::CancelHandler {
public:
    int* count = nullptr;
    void OnCancel() override { ++*count; }
};

// Three buttons in a column and a fourth right of the middle one.
class FocusTest : public enginetest::UiFixture {
protected:
    void SetUp() override {
        for (auto [name, x, y] : {std::tuple{"top", 0, 300}, {"middle", 0, 0}, {"bottom", 0, -300}, {"side", 500, 0}}) {
            auto& button = Box(Root(), name, {0.5f, 0.5f}, {float(x), float(y)}, {300, 120}).Object().AddComponent<Button>();
            button.ObserveClick().Subscribe([this, name = std::string(name)](rx::Unit) { clicked.push_back(name); });
            buttons.push_back(&button);
        }
    }
    engine::ui::EventSystem& Events() { return world.Service<engine::ui::EventSystem>(); }
    std::string Focused() { return Events().Selected() ? Events().Selected()->Object().name : "none"; }

    std::vector<Button*> buttons;
    std::vector<std::string> clicked;
};

TEST_F(FocusTest, ArrowsMoveTheFocusAndEnterPresses) {
    Press(Key::Down);  // nothing has the focus: the arrows are the game's
    EXPECT_EQ(Focused(), "none");
    Events().SetSelected(buttons[0]);
    EXPECT_FALSE(Events().ShowsFocus());
    Press(Key::Down);  // the first arrow shows where the focus is
    EXPECT_TRUE(Events().ShowsFocus());
    EXPECT_EQ(Focused(), "top");
    Press(Key::Down);
    EXPECT_EQ(Focused(), "middle");
    Press(Key::Right);
    EXPECT_EQ(Focused(), "side");
    Press(Key::Right);  // nothing further right
    EXPECT_EQ(Focused(), "side");
    Press(Key::Left);
    Press(Key::Down);
    EXPECT_EQ(Focused(), "bottom");
    Press(Key::Enter);
    EXPECT_EQ(clicked, (std::vector<std::string>{"bottom"}));
    EXPECT_EQ(buttons[2]->CurrentState(), engine::ui::Selectable::State::Highlighted);
    // A tap hides the focus again and moves it to the tapped control.
    Tap(*buttons[0]->Object().GetComponent<engine::ui::RectTransform>());
    EXPECT_FALSE(Events().ShowsFocus());
    EXPECT_EQ(Focused(), "top");
}

TEST_F(FocusTest, FocusSkipsDisabledAndCoveredControls) {
    buttons[1]->interactable = false;
    auto& cover = Box(Root(), "cover", {0.5f, 0.5f}, {0, -300}, {400, 200});  // over the bottom one
    Events().SetSelected(buttons[0]);
    Press(Key::Down);
    Press(Key::Down);
    EXPECT_EQ(Focused(), "side");
    cover.Object().SetActive(false);
    Events().SetSelected(buttons[0]);
    Press(Key::Down);
    EXPECT_EQ(Focused(), "bottom");
}

TEST_F(FocusTest, BackGoesToTheFrontmostPanelOnly) {
    int mainBack = 0;
    Root().AddComponent<BackCounter>().count = &mainBack;
    Press(Key::Escape);
    EXPECT_EQ(mainBack, 1);
    // A panel in front without a back handler of its own keeps back from the one below.
    auto& front = engine::ui::CreateCanvas(world, "Front", 1);
    Box(front.Object(), "dialog", {0.5f, 0.5f}, {}, {600, 600});
    Press(Key::Escape);
    EXPECT_EQ(mainBack, 1);
    front.Object().SetActive(false);
    Press(Key::Escape);
    EXPECT_EQ(mainBack, 2);
}

TEST_F(FocusTest, ThePhonesBackAndThePadsBGoBackWhateverTheBackKeysAre) {
    int mainBack = 0;
    Root().AddComponent<BackCounter>().count = &mainBack;
    Events().SetBackKeys({Key::P});
    for (Key key : {Key::Escape, Key::PadStart, Key::P, Key::Back, Key::PadB}) Press(key);
    EXPECT_EQ(mainBack, 3) << "P, Back and B";
    // The pad's d-pad moves the focus as the arrows do, and its A presses like Enter.
    Events().SetSelected(buttons[0]);
    Press(Key::PadDown);
    Press(Key::PadDown);
    EXPECT_EQ(Focused(), "middle");
    Press(Key::PadA);
    EXPECT_EQ(clicked, (std::vector<std::string>{"middle"}));
}

TEST_F(FocusTest, MouseHoverHighlights) {
    input.MoveMouse(ScreenCentre(*buttons[3]->Object().GetComponent<engine::ui::RectTransform>()));
    Frame();
    EXPECT_EQ(buttons[3]->CurrentState(), engine::ui::Selectable::State::Highlighted);
    EXPECT_EQ(buttons[0]->CurrentState(), engine::ui::Selectable::State::Normal);
    input.MoveMouse(std::nullopt);
    Frame();
    EXPECT_EQ(buttons[3]->CurrentState(), engine::ui::Selectable::State::Normal);
}

}  // namespace
