#include "content/CreditsScene.h"

#include <utility>
#include <vector>

#include "content/SoundClips.h"
#include "content/ui/UiKit.h"
#include "engine/Camera.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Elements.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/sound/music/MainMusic.h"
#include "game/ui/screens/menu/Credits.h"
#include "game/ui/screens/menu/CreditsExitButton.h"
#include "tween/Sequence.h"

namespace content {

namespace {

using namespace content::ui;
using ::ui::screens::menu::Credits;

// A slow, calm rise: about half a minute for the whole text, begun once the scene has risen out of black.
constexpr float ScrollInSec = 32;
constexpr float StartDelayInSec = 0.8f;
constexpr float ColumnWidth = 960;
constexpr float ColumnMargin = 40;
// The veil's even middle is as wide as the canvas on a phone (1080); the rest is its soft sides.
constexpr float VeilWidth = 1800;

constexpr engine::Color Gold{1, 0.86f, 0.5f, 1};
constexpr engine::Color Faint{0.72f, 0.7f, 0.92f, 1};
constexpr engine::Color Veil{0.02f, 0.02f, 0.08f, 0.45f};

enum class Line { Title, Heading, Name, Note, Gap };

// The text from the top down: each line with its look and its entry of the "Credits" table.
const std::vector<std::pair<Line, const char*>> Text = {
    {Line::Title, "title"},
    {Line::Note, "subtitle"},
    {Line::Gap, ""},
    {Line::Heading, "made_by"},
    {Line::Name, "team"},
    {Line::Note, "team_roles"},
    {Line::Note, "engine"},
    {Line::Gap, ""},
    {Line::Heading, "font"},
    {Line::Name, "font_name"},
    {Line::Note, "font_licence"},
    {Line::Gap, ""},
    {Line::Heading, "libraries"},
    {Line::Name, "sdl"},
    {Line::Note, "zlib_licence"},
    {Line::Name, "json"},
    {Line::Note, "mit_licence"},
    {Line::Name, "vorbis"},
    {Line::Note, "bsd_licence"},
    {Line::Gap, ""},
    {Line::Heading, "thanks"},
    {Line::Note, "thanks_note"},
};

float HeightOf(Line line) {
    switch (line) {
        case Line::Title: return 200;
        case Line::Heading: return 110;
        case Line::Name: return 80;
        case Line::Note: return 120;
        case Line::Gap: return 120;
    }
    return 0;
}

// The column of lines, top to bottom; its height is the sum of theirs.
engine::ui::RectTransform& BuildText(engine::SceneObject& area) {
    float height = 0;
    for (const auto& [line, entry] : Text) height += HeightOf(line);
    auto& block = Element(area, "CreditsText", {0, 0}, {}, {ColumnWidth + 2 * ColumnMargin, height});
    float top = height * 0.5f;
    for (const auto& [line, entry] : Text) {
        float lineHeight = HeightOf(line);
        top -= lineHeight;
        if (line == Line::Gap) continue;
        static constexpr float Sizes[] = {150, 60, 50, 40, 0};
        auto& text = Label(block.Object(), entry, "", Centre, {0, top + lineHeight * 0.5f},
                           {ColumnWidth, lineHeight}, Sizes[static_cast<int>(line)]);
        text.Localised("Credits", entry);
        text.wrap = line == Line::Note;
        text.bold = line != Line::Note;
        text.color = line == Line::Title || line == Line::Heading ? Gold : line == Line::Name ? Parchment : Faint;
    }
    return block;
}

}  // namespace

void CreditsScene::Build(engine::World& world) {
    world.CreateObject("Main Camera").AddComponent<engine::Camera>();
    auto& sky = world.CreateObject("Backdrop").AddComponent<engine::SpriteRenderer>();
    sky.sprite = engine::Sprite{"night_backdrop"};
    world.CreateObject("Music").AddComponent<sound::music::MainMusic>().musicClip = SoundClips::Get(SoundClips::MenuMusic);

    auto& canvas = engine::ui::CreateCanvas(world, "Canvas").Object();
    // A veil of night behind the words keeps them clear of the stars: across a phone it fills the width,
    // on a wide screen it fades out at its sides.
    auto& veilArea = engine::ui::CreateElement(canvas, "Veil");
    veilArea.anchorMin = {0.5f, 0};
    veilArea.anchorMax = {0.5f, 1};
    veilArea.sizeDelta = {VeilWidth, 0};
    auto& veil = veilArea.Object().AddComponent<engine::ui::Image>();
    veil.sprite = engine::Sprite{"credits_veil"};
    veil.color = Veil;
    veil.raycastTarget = false;
    // A column down the middle of the screen, as tall as the screen.
    auto& area = engine::ui::CreateElement(canvas, "Scroll");
    area.anchorMin = {0.5f, 0};
    area.anchorMax = {0.5f, 1};
    area.sizeDelta = {ColumnWidth + 2 * ColumnMargin, 0};
    auto& credits = canvas.AddComponent<Credits>();
    credits.time = ScrollInSec;
    credits.parent = area;
    credits.credits = BuildText(area.Object());

    auto& safe = Filling(canvas, "SafeArea");
    safe.fitsSafeArea = true;
    auto& exit = IconButton(safe.Object(), "ExitButton", "controls_close_cross", TopRight, {-100, -100}, 140);
    exit.Object().AddComponent<::ui::screens::menu::CreditsExitButton>();

    engine::Ref<Credits> roll(credits);
    tween::NewSequence()
        .AppendInterval(StartDelayInSec)
        .AppendCallback([roll] {
            if (roll) roll->StartCredits();
        })
        .SetTarget(canvas);
}

}  // namespace content
