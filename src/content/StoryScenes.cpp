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
#include "game/control/menu/FakePlayer.h"
#include "game/sound/music/MainMusic.h"
#include "game/ui/screens/menu/MainMenuEntry.h"
#include "game/ui/screens/menu/MainMenuNavigator.h"
#include "game/ui/screens/menu/StoryPageDots.h"
#include "game/ui/screens/menu/StoryScreen.h"
#include "game/ui/widgets/SoundedUIElement.h"

namespace content {

namespace {

using namespace content::ui;
using ::ui::screens::menu::StoryScreen;

constexpr engine::Color Night{0.04f, 0.035f, 0.11f, 1};
constexpr engine::Color SkyDim{0.45f, 0.45f, 0.55f, 1};
constexpr engine::Color Parchment{0.93f, 0.9f, 1, 1};
constexpr engine::Color Faint{0.7f, 0.68f, 0.9f, 0.8f};
constexpr float DotSpacing = 56;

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

    auto& picture = Picture(page, "Picture", "", Centre, {0, 230}, {1000, 800});
    picture.preserveAspect = true;
    story.image = picture;
    auto& text = Label(page, "Text", "", Centre, {0, -400}, {960, 330}, 60);
    text.wrap = true;
    text.color = Parchment;
    story.text = text;
    auto& dots = page.AddComponent<::ui::screens::menu::StoryPageDots>();
    dots.story = story;
    float firstX = -DotSpacing * static_cast<float>(story.pages.size() - 1) * 0.5f;
    for (std::size_t i = 0; i < story.pages.size(); ++i)
        dots.dots.push_back(Picture(page, "PageDot", "ui_dot", Bottom, {firstX + DotSpacing * i, 250}, {36, 36}));
    auto& hint = Label(page, "TapHint", "", Bottom, {0, 150}, {900, 70}, 42);
    hint.Localised(StoryScreen::Table, "tap_to_continue");
    hint.bold = false;
    hint.color = Faint;

    auto& black = Filling(canvas, "BlackScreen").Object().AddComponent<engine::ui::Image>();
    black.color = {0, 0, 0, 0};
    story.blackScreen = black;
}

std::vector<StoryScreen::Pair> Pages(const char* prefix, int count) {
    std::vector<StoryScreen::Pair> pages;
    for (int i = 1; i <= count; ++i) {
        std::string key = std::string(prefix) + "_page_" + std::to_string(i);
        pages.push_back({key, engine::Sprite{"story_" + std::string(prefix) + "_" + std::to_string(i)}});
    }
    return pages;
}

}  // namespace

void StoryScenes::BuildIntro(engine::World& world) {
    // The walk that led here goes on where it would have gone: the tutorial, or else the level board.
    std::string next = control::menu::FakePlayer::IsTutorialNext(world) ? control::menu::FakePlayer::TutorialScene
                                                                         : ::ui::screens::menu::MainMenuNavigator::SceneName;
    if (next == ::ui::screens::menu::MainMenuNavigator::SceneName)
        world.Service<::ui::screens::menu::MainMenuEntry>().openSelectLevel = true;
    BuildStory(world, Pages("intro", 4), next);
}

void StoryScenes::BuildOutro(engine::World& world) { BuildStory(world, Pages("outro", 3), CreditsScene::Name); }

}  // namespace content
