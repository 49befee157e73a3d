#include "content/StoryScenes.h"

#include <string>
#include <vector>

#include "content/CreditsScene.h"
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
#include "game/ui/screens/menu/FakePlayer.h"
#include "game/sound/music/MainMusic.h"
#include "game/ui/screens/menu/MainMenuEntry.h"
#include "game/ui/screens/menu/MainMenuNavigator.h"
#include "game/ui/screens/menu/PlayHint.h"
#include "game/ui/screens/menu/StoryPageDots.h"
#include "game/ui/screens/menu/StoryScreen.h"
#include "game/ui/widgets/AspectLayout.h"
#include "game/ui/widgets/SoundedUIElement.h"

namespace content {

namespace {

using namespace content::ui;
using ::ui::screens::menu::StoryScreen;

constexpr engine::Color Night{0.04f, 0.035f, 0.11f, 1};
constexpr engine::Color SkyDim{0.45f, 0.45f, 0.55f, 1};
constexpr engine::Color FaintHint{0.7f, 0.68f, 0.9f, 0.8f};
constexpr float DotSpacing = 56;

using Placement = ::ui::widgets::AspectLayout::Placement;
// Offsets are from the screen centre. Upright, the picture spans -170 to 630 in height and the
// words -920 to -280, which leaves a gap of 110. Wide, the picture spans -1160 to 40 across and
// the words 160 to 1120, a gap of 120. Changing a size or position means checking both pairs
// again.
constexpr Placement PictureUpright{Centre, {0, 230}, {1000, 800}};
constexpr Placement PictureWide{Centre, {-560, 30}, {1200, 960}};
constexpr Placement WordsUpright{Centre, {0, -600}, {960, 640}};
constexpr Placement WordsWide{Centre, {640, -20}, {960, 640}};

// A page: the picture in its frame above, the text under it, the invitation to tap at the bottom;
// the whole screen is the button that turns the page.
void BuildStory(engine::World& world, std::vector<StoryScreen::Pair> pages, std::string nextScene) {
    world.CreateObject("Main Camera").AddComponent<engine::Camera>().backgroundColor = Night;
    // The night sky behind the page, dimmed.
    auto& sky = world.CreateObject("Backdrop").AddComponent<engine::SpriteRenderer>();
    sky.sprite = engine::Sprite{"night_backdrop"};
    sky.color = SkyDim;
    world.CreateObject("Music").AddComponent<sound::music::MainMusic>().musicClip = SoundClips::Get(SoundClips::MenuMusic);

    auto& canvas = engine::ui::CreateCanvas(world, "Canvas").Object();
    auto& story = canvas.AddComponent<StoryScreen>();
    story.pages = std::move(pages);
    story.nextScene = std::move(nextScene);

    auto& page = Filling(canvas, "NextPage").Object();
    // Clear, but it takes the tap.
    auto& backdrop = page.AddComponent<engine::ui::Image>();
    backdrop.color = {0, 0, 0, 0};
    auto& turn = page.AddComponent<engine::ui::Button>();
    // The page itself neither shrinks nor glows under the finger.
    turn.pressedScale = turn.highlightedScale = 1;
    engine::Ref<StoryScreen> teller(story);
    auto click = SoundClips::Get(SoundClips::Click);
    turn.ObserveClick().Subscribe([teller, click](rx::Unit) {
        ::ui::widgets::SoundedUIElement::PlaySound(click);
        if (teller) teller->Next();
    });

    auto& picture = Picture(page, "Picture", "", Centre, PictureUpright.position, PictureUpright.size);
    picture.preserveAspect = true;
    story.image = picture;

    // The words: the page's text, the row of page dots and the invitation to tap.
    auto& words = Element(page, "Words", Centre, WordsUpright.position, WordsUpright.size).Object();
    auto& text = Label(words, "Text", "", Top, {0, -170}, {960, 340}, 60);
    text.wrap = true;
    text.color = Parchment;
    story.text = text;
    auto& dots = words.AddComponent<::ui::screens::menu::StoryPageDots>();
    dots.story = story;
    float firstX = -DotSpacing * static_cast<float>(story.pages.size() - 1) * 0.5f;
    for (std::size_t i = 0; i < story.pages.size(); ++i)
        dots.dots.push_back(Picture(words, "PageDot", "ui_dot", Bottom, {firstX + DotSpacing * i, 110}, {36, 36}));
    auto& hint = Label(words, "TapHint", "", Bottom, {0, 20}, {900, 70}, 42);
    hint.bold = false;
    hint.color = FaintHint;
    auto& invitation = hint.Object().AddComponent<::ui::screens::menu::PlayHint>();
    invitation.text = hint;
    invitation.table = StoryScreen::Table;
    invitation.touchEntry = "tap_to_continue";
    invitation.mouseEntry = "click_to_continue";
    invitation.keysEntry = "press_to_continue";
    invitation.gamepadEntry = "pad_to_continue";

    // A phone stacks the picture over the words; a wide screen lays them side by side.
    auto& layout = page.AddComponent<::ui::widgets::AspectLayout>();
    layout.pieces = {{*picture.Rect(), PictureUpright, PictureWide},
                     {*words.GetComponent<engine::ui::RectTransform>(), WordsUpright, WordsWide}};

    auto& black = Filling(canvas, "BlackScreen").Object().AddComponent<engine::ui::Image>();
    black.color = {0, 0, 0, 0};
    story.blackScreen = black;
}

std::vector<StoryScreen::Pair> Pages(const char* prefix, int count) {
    std::vector<StoryScreen::Pair> pages;
    for (int i = 1; i <= count; ++i) {
        // Numbering starts at 1: for "intro" the first page has the text key "intro_page_1" and
        // the sprite "story_intro_1". Adding a page takes a text and a picture under these names
        // as well as a higher count.
        std::string key = std::string(prefix) + "_page_" + std::to_string(i);
        pages.push_back({key, engine::Sprite{"story_" + std::string(prefix) + "_" + std::to_string(i)}});
    }
    return pages;
}

}  // namespace

void StoryScenes::BuildIntro(engine::World& world) {
    // The walk that led here goes on where it would have gone: the tutorial, or else the level board.
    std::string next = ::ui::screens::menu::FakePlayer::IsTutorialNext() ? ::ui::screens::menu::FakePlayer::TutorialScene
                                                                   : ::ui::screens::menu::MainMenuNavigator::SceneName;
    if (next == ::ui::screens::menu::MainMenuNavigator::SceneName)
        world.Service<::ui::screens::menu::MainMenuEntry>().openSelectLevel = true;
    BuildStory(world, Pages("intro", 4), next);
}

void StoryScenes::BuildOutro(engine::World& world) { BuildStory(world, Pages("outro", 3), CreditsScene::Name); }

}  // namespace content
