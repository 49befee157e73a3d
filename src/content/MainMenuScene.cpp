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
#include "game/common/BreathingAnimator.h"
#include "game/common/CameraWidthFit.h"
#include "game/ui/screens/menu/FakePlayer.h"
#include "game/ui/screens/menu/HintAnimator.h"
#include "game/ui/screens/menu/MainMenuTouchController.h"
#include "game/sound/music/MainMusic.h"
#include "game/ui/screens/menu/MainMenuNavigator.h"
#include "engine/WindowSettings.h"
#include "game/ui/screens/menu/MainMenuScreen.h"
#include "game/ui/screens/menu/QuitScreen.h"
#include "game/ui/screens/menu/PlayHint.h"
#include "game/ui/screens/menu/SelectLevelScreen.h"
#include "game/ui/screens/settings/SettingsScreen.h"

namespace content {

namespace {

using engine::SceneObject;
using namespace content::ui;
using ::ui::screens::menu::FakePlayer;
using ::ui::screens::menu::MainMenuNavigator;
using ::ui::screens::menu::MainMenuScreen;
using ::ui::screens::menu::QuitScreen;

// The hero stands low on the road and walks up it towards the ring on the
// horizon: an easy stroll of a second and a half, then a second to vanish.
constexpr engine::Vec3 FigureStart{0, -2.6f, 0};
constexpr engine::Vec3 FigureEnd{0, 0.45f, 0};
constexpr float WalkInSec = 1.5f;
constexpr float BreathInSec = 1.6f;
// At the ring on the horizon the hero looks this small.
constexpr float FarScale = 0.4f;
// The camera shows ten units of height (more on phones taller than 9:16); the hero stands this share of
// the screen up from its bottom on every screen.
constexpr float CameraSize = 5;
constexpr float FigureShare = (CameraSize + FigureStart.y) / (2 * CameraSize);
// The swipe hint stands this far right of the hero, in canvas units.
constexpr float HintOffsetX = 200;
constexpr float VanishInSec = 0.8f;

constexpr engine::Color TitleGold{1, 0.86f, 0.5f, 1};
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
    // The hero breathes while it waits, a little slower than in a fight.
    body.Object().AddComponent<common::BreathingAnimator>().breathIntervalSpeedInSec = BreathInSec;
    figure.sprite = body;
    figure.shadow = shadow;
    figure.endPoint = FigureEnd;
    figure.moveDurationInSec = WalkInSec;
    figure.endScale = FarScale;
    figure.fadeDurationInSec = VanishInSec;
    object.AddComponent<::ui::screens::menu::MainMenuTouchController>().fakePlayer = figure;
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
    if (engine::WindowSettings::HasWindow)
        menu.quitButton = IconButton(safe.Object(), "QuitButton", "icon_quit", TopRight, {-260, -100}, 140);
    auto& title = Label(safe.Object(), "Title", "", Top, {0, -300}, {900, 200}, 170);
    title.text = "Ringbound";
    title.color = TitleGold;

    // Beside the hero, at its height on any screen: a hand sliding up an arrow, and the words under it.
    auto& hint = Filling(root, "ArrowHint").Object();
    auto& animator = hint.AddComponent<::ui::screens::menu::HintAnimator>();
    auto& gesture = Element(hint, "Gesture", {0.5f, FigureShare}, {HintOffsetX, 0}, {260, 480}).Object();
    animator.fullGroup = gesture.AddComponent<engine::ui::CanvasGroup>();
    animator.arrow = Picture(gesture, "Arrow", "hint_arrow", Centre, {0, 40}, {90, 270});
    animator.hand = Picture(gesture, "Hand", "hint_hand", Centre, {22, -150}, {110, 138});
    animator.handAnimationEndPos = {22, 150};
    // A soft patch of night keeps the words clear of the road's dashes.
    Picture(hint, "Backing", "hint_backing", Bottom, {0, 200}, {1000, 170});
    auto& words = MenuLabel(hint, "Words", "play_hint_touch", Bottom, {0, 200}, {900, 90}, 54);
    words.color = Parchment;
    words.Object().AddComponent<::ui::screens::menu::PlayHint>().text = words;
    figure.arrowHint = hint;
    return menu;
}

// Asked before a desktop game closes; stay has the focus, so a second Enter does not quit.
QuitScreen& BuildQuitQuestion(SceneObject& canvas) {
    Panel panel = MakePanel(canvas, "QuitScreen", "ui_panel", {860, 620}, "ui_ribbon", "quit_title", SettingsBackdrop);
    auto& question = panel.root.AddComponent<QuitScreen>();
    question.window = panel.window;
    question.stayButton = TextButton(panel.window, "Stay", ButtonStyle::Primary, "icon_back", "stay", Centre, {0, 40},
                                     {620, 150});
    question.quitButton = TextButton(panel.window, "Quit", ButtonStyle::Secondary, "icon_quit", "quit", Centre,
                                     {0, -150}, {620, 150});
    question.firstSelected = question.stayButton;
    panel.root.SetActive(false);
    return question;
}

}  // namespace

void MainMenuScene::Build(engine::World& world) {
    auto& cameraObject = world.CreateObject("Main Camera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.orthographicSize = CameraSize;
    // A taller phone sees more sky over the same road, the hero at the same height on the screen.
    auto& fit = cameraObject.AddComponent<common::CameraWidthFit>();
    fit.camera = camera;
    fit.halfWidth = CameraSize * 9 / 16;
    fit.pinnedY = FigureStart.y;
    auto& sky = world.CreateObject("Backdrop").AddComponent<engine::SpriteRenderer>();
    sky.sprite = engine::Sprite{"menu_backdrop"};
    world.CreateObject("Music").AddComponent<sound::music::MainMusic>().musicClip = SoundClips::Get(SoundClips::MenuMusic);
    auto& figure = BuildFigure(world);

    auto& canvas = engine::ui::CreateCanvas(world, "Canvas").Object();
    auto& navigator = canvas.AddComponent<MainMenuNavigator>();
    navigator.fakePlayer = figure;
    figure.mainMenuNavigator = navigator;
    MainMenuScreen& menu = BuildMenu(canvas, navigator, figure);
    navigator.mainMenuScreen = menu;

    auto board = LevelBoardPanel::Build(canvas);
    navigator.selectLevelScreen = board.screen;
    board.screen.mainMenuNavigator = navigator;
    if (engine::WindowSettings::HasWindow) menu.quitScreen = BuildQuitQuestion(canvas);
    auto settings = SettingsPanel::Build(canvas, SettingsBackdrop);
    navigator.settingsScreen = settings.screen;
    engine::Ref<MainMenuNavigator> owner = navigator;
    settings.close.ObserveClick().Subscribe([owner](rx::Unit) {
        if (owner) owner->OpenSettings(false);
    });
}

}  // namespace content
