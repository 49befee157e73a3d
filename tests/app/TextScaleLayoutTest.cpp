#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "app/ShotPanels.h"
#include "app/SimRig.h"
#include "content/BattleOptions.h"
#include "engine/HeadlessInput.h"
#include "engine/Localization.h"
#include "engine/Preferences.h"
#include "engine/Screen.h"
#include "engine/SceneObject.h"
#include "engine/SpriteCatalog.h"
#include "engine/World.h"
#include "engine/sdl/SdlOffscreen.h"
#include "engine/sdl/SdlSession.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextScale.h"
#include "engine/UiDrawItem.h"
#include "game/preferences/OptionsPrefs.h"

namespace {

using engine::Rect;
using engine::sdl::SdlRenderer;

constexpr int ScaledWidth = 540;
constexpr int ScaledHeight = 960;
constexpr float LargestScale = 1.5f;
// Half a pixel each way for rounding to whole pixels, and a pixel for the font's own measure.
constexpr float Slack = 1.5f;

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x - Slack && inner.min.y >= outer.min.y - Slack &&
           inner.max.x <= outer.max.x + Slack && inner.max.y <= outer.max.y + Slack;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x - Slack && b.min.x < a.max.x - Slack && a.min.y < b.max.y - Slack &&
           b.min.y < a.max.y - Slack;
}

std::string Describe(const Rect& r) {
    return "(" + std::to_string(int(r.min.x)) + "," + std::to_string(int(r.min.y)) + ")-(" +
           std::to_string(int(r.max.x)) + "," + std::to_string(int(r.max.y)) + ")";
}

// One interface text as the frame sets it.
struct SetText {
    std::string shown;
    std::size_t order;  // among the frame's elements, back to front
    Rect box;           // its own rectangle
    Rect widget;        // the picture it sits on (a button, a ribbon, a card), else the screen
    std::vector<SdlRenderer::SetLine> lines;
    int authoredPixels;  // the size its lines take at the authored text size
};

// The widget of a text: the nearest picture at or above it.
Rect WidgetOf(const engine::ui::Text& text) {
    for (const engine::SceneObject* object = text.Object().Parent(); object; object = object->Parent())
        if (object->GetComponent<engine::ui::Image>())
            if (auto* rect = object->GetComponent<engine::ui::RectTransform>()) return rect->ScreenRect();
    return Rect{{0, 0}, {ScaledWidth, ScaledHeight}};
}

// A picture drawn over the whole of a text hides it: a panel's backdrop or card, or the ribbon
// of a card in front. A control's own face does not count: a label under a button is a fault.
bool Covers(const engine::ui::Canvas::Element& element, const Rect& area) {
    auto* image = dynamic_cast<engine::ui::Image*>(element.graphic);
    if (!image || element.alpha < 0.5f || !Inside(area, element.rect->ScreenRect())) return false;
    const engine::Vec2 size = element.rect->ScreenRect().Size();
    const bool panel =
        image->raycastTarget && element.blocksRaycasts && size.x * size.y >= 0.25f * ScaledWidth * ScaledHeight;
    return panel || !image->Object().GetComponent<engine::ui::Selectable>();
}

// Every text of the shown frame that is not cut by a scroll view's window, set as it is drawn.
std::vector<SetText> SetTexts(engine::World& world, SdlRenderer& renderer,
                              const std::vector<engine::ui::Canvas::Element>& elements) {
    std::vector<SetText> texts;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        auto* text = dynamic_cast<engine::ui::Text*>(elements[i].graphic);
        if (!text || elements[i].clip) continue;
        engine::UiDrawItems items;
        text->Collect(*elements[i].rect, elements[i].alpha, items);
        if (items.empty()) continue;
        SetText set{items[0].text, i, items[0].box, WidgetOf(*text), renderer.SetText(items[0]), 0};
        engine::UiDrawItem authored = items[0];
        authored.pixelSize /= world.Service<engine::ui::TextScale>().factor;
        auto authoredLines = renderer.SetText(authored);
        set.authoredPixels = authoredLines.empty() ? 0 : authoredLines.front().pixelSize;
        if (!set.lines.empty()) texts.push_back(std::move(set));
    }
    return texts;
}

// At the largest text size, in both languages, on a phone, every panel's texts stay inside
// their boxes and the pictures they sit on, and no two overlap where both are seen; and the
// text does grow: most texts are set clearly larger than at the authored size.
TEST(TextScaleLayout, AtTheLargestTextEveryPanelsTextsStayInsideTheirWidgetsAndApart) {
    sim_rig::ScratchFolder prefs;
    engine::sdl::SdlSession session(engine::sdl::SdlSession::Mode::Offscreen);
    int checked = 0, grown = 0;
    for (const char* locale : {"en", "de"})
        for (const auto& [panel, settleInSec] : app::ShotPanels::All) {
            SCOPED_TRACE(std::string(locale) + " " + panel);
            engine::Preferences::Open(prefs.Path() / (std::string(locale) + panel));
            preferences::OptionsPrefs::SetTextScale(LargestScale);
            engine::World world;
            engine::HeadlessInput input;
            world.Service<engine::Screen>().SetSize(ScaledWidth, ScaledHeight);
            world.SetInputBackend(&input);
            world.Service<content::BattleOptions>().welcome = std::string(panel) == "welcome"
                                                                  ? content::BattleOptions::Welcome::Always
                                                                  : content::BattleOptions::Welcome::Never;
            app::GameSetup::LoadTexts();
            const bool menus = app::ShotPanels::IsMenus(panel);
            app::GameSetup::Open(world, menus ? "MainMenu" : "Game");
            engine::Localization::Instance().SelectLocale(locale);
            for (int i = 0; i < 30; ++i) world.Step(1.0f / 60);
            ASSERT_TRUE(app::ShotPanels::Open(world, panel));
            for (int i = 0; i < static_cast<int>(settleInSec * 60) + 10; ++i) world.Step(1.0f / 60);
            ASSERT_EQ(world.Service<engine::ui::TextScale>().factor, LargestScale) << "the start scene reads it";

            engine::sdl::SdlOffscreen image(ScaledWidth, ScaledHeight, engine::SpriteCatalog::Shared(), app::GameSetup::FontFile(),
                                            app::GameSetup::BoldFontFile());
            const auto elements = engine::ui::Canvas::LayoutAll(world);
            const std::vector<SetText> texts = SetTexts(world, image.Renderer(), elements);
            for (std::size_t a = 0; a < texts.size(); ++a) {
                const SetText& text = texts[a];
                for (const SdlRenderer::SetLine& line : text.lines) {
                    EXPECT_TRUE(Inside(line.body, text.box))
                        << "\"" << line.text << "\" " << Describe(line.body) << " leaves its box " << Describe(text.box);
                    EXPECT_TRUE(Inside(line.body, text.widget))
                        << "\"" << line.text << "\" " << Describe(line.body) << " leaves its widget " << Describe(text.widget);
                    EXPECT_TRUE(Inside(line.body, Rect{{0, 0}, {ScaledWidth, ScaledHeight}})) << "\"" << line.text << "\" leaves the screen";
                }
                for (std::size_t b = a + 1; b < texts.size(); ++b)
                    for (const SdlRenderer::SetLine& mine : text.lines)
                        for (const SdlRenderer::SetLine& theirs : texts[b].lines) {
                            if (!Overlap(mine.body, theirs.body)) continue;
                            // Behind a panel the other is drawn over is not overlapping it.
                            bool hidden = false;
                            for (std::size_t k = text.order + 1; k < texts[b].order && !hidden; ++k)
                                hidden = Covers(elements[k], mine.body);
                            EXPECT_TRUE(hidden) << "\"" << mine.text << "\" " << Describe(mine.body) << " overlaps \""
                                                << theirs.text << "\" " << Describe(theirs.body);
                        }
                ++checked;
                grown += text.lines.front().pixelSize >= 1.2f * text.authoredPixels;
            }
        }
    EXPECT_GT(checked, 200) << "the panels' texts";
    EXPECT_GT(grown, checked * 2 / 3) << "texts set at least a fifth larger than authored";
    engine::Localization::Instance().SelectLocale("en");
    engine::Preferences::Open(engine::Preferences::DefaultFolder());
}

}  // namespace
