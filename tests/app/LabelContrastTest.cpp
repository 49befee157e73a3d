#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "app/GameSetup.h"
#include "app/PngPicture.h"
#include "app/SimRig.h"
#include "content/BattleOptions.h"
#include "engine/Preferences.h"
#include "engine/Screen.h"
#include "engine/SpriteCatalog.h"
#include "engine/World.h"
#include "engine/HeadlessInput.h"
#include "engine/Localization.h"
#include "engine/sdl/SdlOffscreen.h"
#include "engine/sdl/SdlSession.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/GameController.h"
#include "game/common/Health.h"
#include "game/enemy/basis/EnemyBase.h"
#include "game/ui/screens/game/GameScreenNavigator.h"
#include "game/ui/screens/menu/MainMenuNavigator.h"

namespace {

using png_picture::Rgb;

constexpr int LabelWidth = 540;
constexpr int LabelHeight = 960;

template <class T>
T* Find(engine::World& world) {
    for (auto& root : world.Scenes().Active().Roots())
        if (auto* found = root->GetComponentInChildren<T>()) return found;
    return nullptr;
}

// Every panel with buttons that carry words, brought up as a player brings it up.
struct Panel {
    const char* name;
    const char* scene;
    std::function<void(engine::World&)> open;
};

const Panel Panels[] = {
    {"pause", "Game", [](engine::World& w) { Find<ui::screens::game::GameScreenNavigator>(w)->OpenPauseMenu(true); }},
    {"welcome", "Game", [](engine::World&) {}},
    {"win", "Game",
     [](engine::World& w) {
         Find<battle::GameController>(w)->WaitForEnemyInit().Subscribe([](const engine::Ref<enemy::basis::EnemyBase>& e) {
             e->health->Damage(e->health->HealthCount(), true);
         });
     }},
    {"defeat", "Game",
     [](engine::World& w) {
         auto& health = Find<battle::GameController>(w)->PlayerHealth();
         health.Damage(health.HealthCount(), true);
     }},
    {"board", "MainMenu", [](engine::World& w) { Find<ui::screens::menu::MainMenuNavigator>(w)->OpenSelectLevel(true); }},
    {"settings", "MainMenu", [](engine::World& w) { Find<ui::screens::menu::MainMenuNavigator>(w)->OpenSettings(true); }},
};

// A world showing `panel` as a player brings it up, its frames run until it has settled.
void Show(engine::World& world, engine::HeadlessInput& input, const Panel& panel) {
    world.Service<engine::Screen>().SetSize(LabelWidth, LabelHeight);
    world.SetInputBackend(&input);
    world.Service<content::BattleOptions>().welcome = std::string(panel.name) == "welcome"
                                                          ? content::BattleOptions::Welcome::Always
                                                          : content::BattleOptions::Welcome::Never;
    app::GameSetup::Open(world, panel.scene);
    for (int i = 0; i < 30; ++i) world.Step(1.0f / 60);
    panel.open(world);
    for (int i = 0; i < 160; ++i) world.Step(1.0f / 60);  // the win panel's continue wakes after a second
    engine::ui::Canvas::LayoutAll(world);
}

// The buttons of the shown scene that carry words, with their label.
std::vector<std::pair<engine::ui::Button*, engine::ui::Text*>> WordedButtons(engine::World& world) {
    std::vector<std::pair<engine::ui::Button*, engine::ui::Text*>> found;
    for (auto& root : world.Scenes().Active().Roots())
        for (auto* button : root->GetComponentsInChildren<engine::ui::Button>()) {
            if (!button->Object().ActiveInHierarchy()) continue;
            auto* label = button->Object().GetComponentInChildren<engine::ui::Text>();
            if (label && !label->Shown().empty()) found.emplace_back(button, label);
        }
    return found;
}

// A label's words against its own button, as drawn: the button's face is the colour most of
// the label's box shows, the words are the pixels nearest the label's colour. WCAG AA asks
// 4.5:1 of text this size.
TEST(LabelContrast, EveryButtonsWordsStandOutFromItsFaceByAtLeastFourAndAHalfToOne) {
    sim_rig::ScratchFolder prefs;
    engine::sdl::SdlSession session(engine::sdl::SdlSession::Mode::Offscreen);
    int measured = 0;
    for (const Panel& panel : Panels) {
        SCOPED_TRACE(panel.name);
        engine::Preferences::Open(prefs.Path() / panel.name);
        engine::World world;
        engine::HeadlessInput input;
        Show(world, input, panel);
        engine::sdl::SdlOffscreen image(LabelWidth, LabelHeight, engine::SpriteCatalog::Shared(), app::GameSetup::FontFile(),
                                        app::GameSetup::BoldFontFile());
        image.Renderer().Attach(world);
        world.Step(1.0f / 60);
        image.Renderer().Detach();
        image.SavePng(prefs / (std::string(panel.name) + ".png"));
        png_picture::Picture picture(prefs / (std::string(panel.name) + ".png"));

        for (auto [button, label] : WordedButtons(world)) {
            SCOPED_TRACE(button->Object().name);
            engine::Rect box = label->Object().GetComponent<engine::ui::RectTransform>()->ScreenRect();
            // Screen y counts up from the bottom, the picture's rows down from the top.
            int x0 = std::max(0, static_cast<int>(box.min.x)), x1 = std::min(LabelWidth, static_cast<int>(box.max.x));
            int y0 = std::max(0, static_cast<int>(LabelHeight - box.max.y));
            int y1 = std::min(LabelHeight, static_cast<int>(LabelHeight - box.min.y));
            std::map<std::tuple<int, int, int>, int> counts;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    Rgb c = picture.At(x, y);
                    ++counts[{c.r / 8, c.g / 8, c.b / 8}];
                }
            if (counts.empty()) continue;  // scrolled out of sight
            auto mode = std::max_element(counts.begin(), counts.end(),
                                         [](auto& a, auto& b) { return a.second < b.second; })->first;
            Rgb face{std::get<0>(mode) * 8 + 4, std::get<1>(mode) * 8 + 4, std::get<2>(mode) * 8 + 4};
            // A see-through colour is what it makes of the face under it.
            const engine::Color& colour = label->color;
            auto over = [&](float channel, int under) {
                return static_cast<int>(std::lround(colour.a * channel * 255 + (1 - colour.a) * under));
            };
            Rgb ink{over(colour.r, face.r), over(colour.g, face.g), over(colour.b, face.b)};
            // The words were drawn: some pixel in the box is (nearly) their colour.
            bool drawn = false;
            for (int y = y0; y < y1 && !drawn; ++y)
                for (int x = x0; x < x1 && !drawn; ++x) {
                    Rgb c = picture.At(x, y);
                    drawn = std::abs(c.r - ink.r) + std::abs(c.g - ink.g) + std::abs(c.b - ink.b) < 24;
                }
            EXPECT_TRUE(drawn) << "\"" << label->Shown() << "\" is not drawn in its colour";
            EXPECT_GE(png_picture::Contrast(face, ink), 4.5)
                << "\"" << label->Shown() << "\" on face " << face.r << "," << face.g << "," << face.b;
            ++measured;
        }
    }
    EXPECT_GT(measured, 10) << "the panels' buttons with words";
    engine::Preferences::Open(engine::Preferences::DefaultFolder());
}

// Set at its own size, every button's words leave a margin on each side in both languages:
// none is squeezed smaller to fit (a long German word in a short button).
TEST(LabelFit, EveryButtonsWordsFitItWithAMarginInEveryLanguage) {
    sim_rig::ScratchFolder prefs;
    engine::sdl::SdlSession session(engine::sdl::SdlSession::Mode::Offscreen);
    int measured = 0;
    for (const char* locale : {"en", "de"}) {
        for (const Panel& panel : Panels) {
            SCOPED_TRACE(std::string(locale) + " " + panel.name);
            engine::Preferences::Open(prefs.Path() / (std::string(locale) + panel.name));
            engine::World world;
            engine::HeadlessInput input;
            app::GameSetup::LoadTexts();
            engine::Localization::Instance().SelectLocale(locale);
            Show(world, input, panel);
            engine::Localization::Instance().SelectLocale(locale);
            for (auto [button, label] : WordedButtons(world)) {
                auto& rect = *label->Object().GetComponent<engine::ui::RectTransform>();
                const float scale = rect.ScreenRect().Size().x / rect.LocalRect().Size().x;
                const int pixels = std::max(1, static_cast<int>(std::lround(label->fontSize * scale)));
                TTF_Font* font = TTF_OpenFont(
                    (label->bold ? app::GameSetup::BoldFontFile() : app::GameSetup::FontFile()).c_str(), pixels);
                ASSERT_TRUE(font);
                int width = 0, height = 0;
                TTF_SizeUTF8(font, label->Shown().c_str(), &width, &height);
                TTF_CloseFont(font);
                EXPECT_LE(width, rect.ScreenRect().Size().x * 0.92f)
                    << "\"" << label->Shown() << "\" on " << button->Object().name;
                ++measured;
            }
        }
    }
    EXPECT_GT(measured, 20);
    engine::Localization::Instance().SelectLocale("en");
    engine::Preferences::Open(engine::Preferences::DefaultFolder());
}

}  // namespace
