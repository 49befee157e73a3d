#include "content/MainMenuScene.h"

#include "content/SoundClips.h"
#include "content/ui/LevelBoardPanel.h"
#include "content/ui/SettingsPanel.h"
#include "content/ui/UiKit.h"
#include "engine/Camera.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Elements.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/control/menu/FakePlayer.h"
#include "game/control/menu/MainMenuTouchController.h"
#include "game/sound/music/MainMusic.h"
#include "game/ui/screens/menu/MainMenuNavigator.h"
#include "game/ui/screens/menu/MainMenuScreen.h"
#include "game/ui/screens/menu/SelectLevelScreen.h"
#include "game/ui/screens/settings/SettingsScreen.h"

namespace content {

namespace {

using engine::SceneObject;
using namespace content::ui;
using ::control::menu::FakePlayer;
using ::ui::screens::menu::MainMenuNavigator;
using ::ui::screens::menu::MainMenuScreen;

// The hero stands low on the road and walks up it towards the ring on the
// horizon: an easy stroll of a second and a half, then a second to vanish.
constexpr engine::Vec3 FigureStart{0, -2.6f, 0};
constexpr engine::Vec3 FigureEnd{0, 0.45f, 0};
constexpr float WalkInSec = 1.5f;
constexpr float VanishInSec = 0.8f;

constexpr engine::Color TitleGold{1, 0.86f, 0.5f, 1};
constexpr engine::Color Parchment{0.93f, 0.9f, 1, 1};
// The road shows through the settings, dimmed.
constexpr engine::Color SettingsBackdrop{0.03f, 0.02f, 0.1f, 0.6f};

FakePlayer& BuildFigure(engine::World& world) {
    auto& object = world.CreateObject("FakePlayer");
    object.GetTransform().SetPosition(FigureStart);
    auto& figure = object.AddComponent<FakePlayer>();
    auto& shadow = object.CreateChild("Shadow").AddComponent<engine::SpriteRenderer>();
    shadow.sprite = engine::Sprite{"shadow"};
    shadow.sortingOrder = 1;
    auto& body = object.CreateChild("Body").AddComponent<engine::SpriteRenderer>();
    body.sprite = engine::Sprite{"player_back"};
    body.sortingOrder = 2;
    figure.sprite = body;
    figure.shadow = shadow;
    figure.endPoint = FigureEnd;
    figure.moveDurationInSec = WalkInSec;
    figure.fadeDurationInSec = VanishInSec;
    object.AddComponent<control::menu::MainMenuTouchController>().fakePlayer = figure;
    return figure;
}

engine::ui::Text& MenuLabel(SceneObject& parent, const char* name, const char* entry, Vec2 anchor, Vec2 position,
                            Vec2 size, float fontSize) {
    auto& text = Label(parent, name, "", anchor, position, size, fontSize);
    text.Localised("Menu", entry);
    return text;
}

// The title over the sky, the credits top left, the settings top right and
// the invitation to set off under the hero.
MainMenuScreen& BuildMenu(SceneObject& canvas, MainMenuNavigator& navigator, FakePlayer& figure) {
    auto& root = Filling(canvas, "MainMenuScreen").Object();
    root.AddComponent<engine::ui::CanvasGroup>();
    auto& menu = root.AddComponent<MainMenuScreen>();
    menu.navigator = navigator;
    auto& safe = Filling(root, "SafeArea");
    safe.fitsSafeArea = true;

    menu.authorsButton = IconButton(safe.Object(), "AuthorsButton", "icon_credits", TopLeft, {100, -100}, 140);
    menu.settingsButton = IconButton(safe.Object(), "SettingsButton", "icon_settings", TopRight, {-100, -100}, 140);
    auto& title = Label(safe.Object(), "Title", "", Top, {0, -300}, {900, 200}, 170);
    title.text = "Ringbound";
    title.color = TitleGold;

    auto& hint = Element(safe.Object(), "ArrowHint", Bottom, {0, 260}, {900, 120}).Object();
    MenuLabel(hint, "Text", "play_hint_touch", Centre, {}, {900, 90}, 54).color = Parchment;
    figure.arrowHint = hint;
    return menu;
}

}  // namespace

void MainMenuScene::Build(engine::World& world) {
    world.CreateObject("Main Camera").AddComponent<engine::Camera>();
    auto& sky = world.CreateObject("Backdrop").AddComponent<engine::SpriteRenderer>();
    sky.sprite = engine::Sprite{"menu_backdrop"};
    world.CreateObject("Music").AddComponent<sound::music::MainMusic>().musicClip = SoundClips::Get(SoundClips::MenuMusic);
    auto& figure = BuildFigure(world);

    auto& canvas = engine::ui::CreateCanvas(world, "Canvas").Object();
    auto& navigator = canvas.AddComponent<MainMenuNavigator>();
    navigator.fakePlayer = figure;
    figure.mainMenuNavigator = navigator;
    navigator.mainMenuScreen = BuildMenu(canvas, navigator, figure);

    auto board = LevelBoardPanel::Build(canvas);
    navigator.selectLevelScreen = board.screen;
    board.screen.mainMenuNavigator = navigator;
    auto settings = SettingsPanel::Build(canvas, SettingsBackdrop);
    navigator.settingsScreen = settings.screen;
    engine::Ref<MainMenuNavigator> owner = navigator;
    settings.close.ObserveClick().Subscribe([owner](rx::Unit) {
        if (owner) owner->OpenSettings(false);
    });
}

}  // namespace content
