/*
 * Builds the tutorial's canvas out of four parts: the fight's HUD, the stack of lessons, the pause
 * panel and the end panel. A lesson is an inactive object with a watcher on it; when it is turned
 * on, the watcher applies that lesson's Switches to the game controller, which locks or frees the
 * player and the mage. The greeting's buttons and the counters' onFinish events then drive the
 * shared Tutorial on with Next, and the shooting lesson ends with Finish. Handlers that outlive
 * the build hold a Ref and test it when they run. The controller's player must be set before the
 * build, since the lessons take components from it.
 */
#include "content/ui/TutorialScreens.h"

#include <functional>

#include "content/SoundClips.h"
#include "content/ui/BossBars.h"
#include "content/ui/UiKit.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Elements.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/TutorialGameController.h"
#include "game/player/Player.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerShooter.h"
#include "game/tutorial/DodgeCounterMessage.h"
#include "game/tutorial/InputHintText.h"
#include "game/tutorial/LessonCardPlacement.h"
#include "game/tutorial/OnEnableWatcher.h"
#include "game/tutorial/PlayerShooterCounter.h"
#include "game/tutorial/PlayerStepsCounter.h"
#include "game/tutorial/ShootCounterMessage.h"
#include "game/tutorial/StepsProgress.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialMovePreview.h"
#include "game/tutorial/screens/TutorialHealthBar.h"
#include "game/tutorial/screens/TutorialMainScreen.h"
#include "game/tutorial/screens/TutorialPauseScreen.h"
#include "game/tutorial/screens/TutorialPlayerHealthBar.h"
#include "game/tutorial/screens/TutorialWinScreen.h"
#include "game/ui/screens/game/GameScreenNavigator.h"
#include "game/ui/widgets/WinCelebration.h"

namespace content::ui {

namespace {

using engine::Color;
using engine::Ref;
using engine::SceneObject;
using battle::TutorialGameController;
using namespace ::tutorial;
using namespace ::tutorial::screens;

// The text table for this code's own entries. Hints and counters get it as their tableKey, so
// their keys have to be in the same table; only the mage's name comes from another one.
constexpr const char* Texts = "Battle";

// A lesson's goal in gold, its count in the tutorial mage's teal.
constexpr Color GoalColour{1, 0.86f, 0.45f, 1};
constexpr Color CountColour{0.5f, 1, 0.92f, 1};

// Each lesson: three steps one way, then the other; three of the mage's shots to
// let past; ten shots from the mark, about a second and a half of standing there.
constexpr int StepsPerWay = 3;
constexpr int ShotsToDodge = 3;
constexpr int ShotsToFire = 10;
// The ghost walks at a calm pace, with a breath before each round.
constexpr float GhostStepInSec = 0.45f;
constexpr float GhostRestInSec = 0.6f;
// Distance between the centres of neighbouring gems: at 50 wide each, they stand 14 apart.
constexpr float GemSpacing = 64;
// A card spans a phone's width under the mage's bar; on a wide screen it stands,
// three quarters its size, in the band left of the arena under the hearts.
constexpr float CardWidth = 980;
constexpr float WideScale = 0.75f;
constexpr float WideMargin = 40;
constexpr float WideTop = 230;

// What each lesson lets the fighters do. Every lesson sets all of them when it
// is shown, so none depends on what the one before it left behind.
struct Switches {
    bool steps;
    bool shots;
    bool mageAttacks;
    // False makes the mage immortal rather than stopping the player's shots, so the shooting
    // lesson can let the player fire without ending the fight.
    bool mageHurts;
};
// The values go by position: steps, shots, mage attacks, mage hurts. All four are bool, so
// reordering the fields of Switches would change these lessons without a compile error.
constexpr Switches Greeting{false, false, false, false};
constexpr Switches Stepping{true, false, false, false};
constexpr Switches Dodging{true, false, true, false};
constexpr Switches Shooting{true, true, false, false};
constexpr Switches Fight{true, true, true, true};

// The switches say what is allowed while the controller takes locks, so each value is negated.
// Dodging {true, false, true, false} frees movement, locks the player's shooter, lets the mage
// shoot and makes it immortal. Does nothing once the controller is gone.
void Apply(const Ref<TutorialGameController>& controller, Switches switches) {
    auto* target = controller.Get();
    if (!target) return;
    target->LockPlayerMovement(!switches.steps);
    target->LockPlayerShooter(!switches.shots);
    target->LockEnemyShooting(!switches.mageAttacks);
    target->SetEnemyImmortal(!switches.mageHurts);
}

// The actions of an event, with the tutorial and its controller read as they are then.
void On(LessonEvent& event, std::function<void()> action) {
    // The action lives in the subscription, long after the building function has returned. Capture
    // Refs and plain values by copy; a captured reference to a local or a parameter would dangle.
    event.Observe().Subscribe([action = std::move(action)](rx::Unit) { action(); });
}

// `root` is what gets turned on and off and carries the lesson's components; `window` is the
// picture on which the texts and gems are laid, with positions measured from its centre.
struct Card {
    SceneObject& root;
    SceneObject& window;
};

// A lesson over the arena, under the bar: a card with its goal and a line on how
// to reach it. It takes no touches, so the steering under it plays on.
Card MakeCard(SceneObject& lessons, const char* name, const Ref<TutorialGameController>& controller,
              Switches switches, float height) {
    auto& root = Filling(lessons, name).Object();
    // The group covers the whole root, so a button put on such a card would get no touches. The
    // greeting needs buttons and is therefore built as a panel instead.
    root.AddComponent<engine::ui::CanvasGroup>().blocksRaycasts = false;
    auto& place = Element(root, "Place", Top, {}, {CardWidth, height});
    // Holds two placements for the same element, each an anchor, an offset and a scale: upright
    // hangs 330 below the top centre at full size, wide sits 40 in from the left and 230 down at
    // three quarters.
    auto& placement = root.AddComponent<LessonCardPlacement>();
    placement.card = place;
    placement.upright = {Top, {0, -330}, 1};
    placement.wide = {TopLeft, {WideMargin, -WideTop}, WideScale};
    auto& window = Picture(place.Object(), "Card", "ui_lesson_card", Centre, {}, {CardWidth, height}).Object();
    auto& screen = root.AddComponent<::ui::screens::base::Screen>();
    screen.window = window;
    // Applied on enabling and not at build time: the lessons are all built in one go, so applying
    // here directly would leave the last one's switches in force.
    On(root.AddComponent<OnEnableWatcher>().onEnable, [controller, switches] { Apply(controller, switches); });
    root.SetActive(false);
    return {root, window};
}

// `args` go along with the entry to be filled into its text. Step passes the number of steps as
// "3"; the other lessons pass none.
engine::ui::Text& Goal(SceneObject& card, const char* entry, float y, std::vector<std::string> args = {}) {
    auto& text = Label(card, "Goal", entry, Centre, {0, y}, {900, 70}, 54);
    text.Localised(Texts, entry, std::move(args));
    text.color = GoalColour;
    return text;
}

// Returns an empty text: the caller gives it an entry with Localised, or HowTo puts a component on
// it that is told which keys to use. The default width suits a lesson card of 980; the panels are
// narrower and pass their own.
engine::ui::Text& Line(SceneObject& card, const char* name, float y, float height, float width = 880) {
    auto& text = Label(card, name, "", Centre, {0, y}, {width, height}, 40);
    text.wrap = true;
    text.bold = false;
    text.color = Parchment;
    return text;
}

// A line that tells the way the player plays: the buttons', the joystick's, the keys' or the pad's entry.
InputHintText& HowTo(SceneObject& card, float y, float height, const std::string& entry, float width = 880) {
    auto& hint = Line(card, "HowTo", y, height, width).Object().AddComponent<InputHintText>();
    // The hint component was added to the very object Line made, so the text is certain to be
    // found there.
    hint.text = *hint.Object().GetComponent<engine::ui::Text>();
    hint.tableKey = Texts;
    // Keys are made from the entry by suffix: "tutorial_steer" gives "tutorial_steer_buttons",
    // "_joystick", "_keys" and "_pad". A new entry needs all four in the table. The mouse variants
    // are not set here; Step adds its own.
    hint.buttonsKey = entry + "_buttons";
    hint.joystickKey = entry + "_joystick";
    hint.keysKey = entry + "_keys";
    hint.gamepadKey = entry + "_pad";
    return hint;
}

// Leaves the label empty and hands it to the message together with the key and the goal count. It
// takes the base type so that the dodge and shoot counters can share it.
engine::ui::Text& Count(SceneObject& card, CounterMessage& message, const char* entry, int maxCount, float y) {
    auto& text = Label(card, "Count", "", Centre, {0, y}, {880, 64}, 46);
    text.color = CountColour;
    message.text = text;
    message.tableKey = Texts;
    message.stringKey = entry;
    message.maxCount = maxCount;
    return text;
}

// The first lesson, and the only one the player leaves by pressing a button: either choice sets
// the way to steer and moves on.
void Greet(SceneObject& lessons, const Ref<Tutorial>& tutorial, const Ref<TutorialGameController>& controller) {
    Panel panel = MakePanel(lessons, "Greeting", "ui_panel", {860, 1080}, "ui_ribbon", "tutorial_title", PauseBackdrop);
    auto& screen = panel.root.AddComponent<::ui::screens::base::Screen>();
    screen.window = panel.window;
    On(panel.root.AddComponent<OnEnableWatcher>().onEnable, [controller] { Apply(controller, Greeting); });
    Picture(panel.window, "Portrait", "ui_portrait", Centre, {0, 250}, {300, 300});
    auto& zoom = Element(panel.window, "PreviewZoom", Centre, {0, 250}, {100, 100});
    // The picture keeps its 100 by 100 size and its parent does the scaling. The factor 0.75
    // matches the portrait, 300 here against 400 on the end panel, so change the two together.
    zoom.Object().GetTransform().SetLocalScale({PreviewZoom * 0.75f, PreviewZoom * 0.75f, 1});
    Picture(zoom.Object(), "Mage", "tutorial_mage_preview", Centre, {}, {100, 100});
    Line(panel.window, "Welcome", 20, 150, 740).Localised(Texts, "tutorial_welcome");
    HowTo(panel.window, -130, 100, "tutorial_steer", 740);

    // Makes a click handler from a Tutorial method, so both buttons share the same check and the
    // same step forward.
    auto pick = [tutorial](void (Tutorial::*steer)()) {
        return [tutorial, steer](rx::Unit) {
            if (auto* running = tutorial.Get()) {
                (running->*steer)();
                // Comes after the steering is switched, so the next lesson opens with the player's
                // choice already made.
                running->Next();
            }
        };
    };
    // With centres at -195 and 195 and a width of 370, the buttons leave a gap of 20 between them
    // and reach 380 to either side, inside the panel's half width of 430.
    auto& buttons = TextButton(panel.window, "Buttons", ButtonStyle::Primary, "control_button_left",
                               "tutorial_with_buttons", Centre, {-195, -300}, {370, 140});
    buttons.ObserveClick().Subscribe(pick(&Tutorial::SwitchControlToButtons));
    auto& joystick = TextButton(panel.window, "Joystick", ButtonStyle::Primary, "joystick_handle",
                                "tutorial_with_joystick", Centre, {195, -300}, {370, 140});
    joystick.ObserveClick().Subscribe(pick(&Tutorial::SwitchControlToJoystick));
    screen.firstSelected = buttons;
    panel.root.SetActive(false);
}

// Built twice, once for each way round the ring. `clockwise` picks the texts, the steps that
// count, the side the gems fill from and the way the ghost walks; these have to agree or the card
// would teach one way and count the other.
void Step(SceneObject& lessons, const Ref<Tutorial>& tutorial, const TutorialScreens::Lessons& scene, bool clockwise) {
    Ref<TutorialGameController> controller(scene.controller);
    Card card = MakeCard(lessons, clockwise ? "StepLeft" : "StepRight", controller, Stepping, 268);
    // Serves both as the goal's own entry and as the stem of the hint's keys, so
    // "tutorial_step_left" also needs its suffixed variants in the table.
    const std::string steps = clockwise ? "tutorial_step_left" : "tutorial_step_right";
    Goal(card.window, steps.c_str(), 84, {std::to_string(StepsPerWay)});
    auto& howTo = HowTo(card.window, -2, 96, steps);
    // A mouse clicks the halves of the screen or leans the joystick with its button held.
    howTo.mouseButtonsKey = steps + "_mouse_buttons";
    howTo.mouseJoystickKey = steps + "_mouse_joystick";

    auto& counter = card.root.AddComponent<PlayerStepsCounter>();
    counter.isClockwise = clockwise;
    counter.stepsCount = StepsPerWay;
    // Dereferenced during the build: the controller must already have its player, and the player
    // its PlayerMovement.
    counter.playerMovement = *scene.controller.player->Object().GetComponent<player::PlayerMovement>();
    On(counter.onFinish, [tutorial] {
        if (auto* target = tutorial.Get()) target->Next();
    });
    auto& progress = card.root.AddComponent<StepsProgress>();
    progress.counter = counter;
    // The gems fill the way the steps go.
    for (int i = 0; i < StepsPerWay; ++i) {
        // Centres the row on the card. For three gems the offsets are -64, 0 and 64; clockwise
        // flips them to 64, 0 and -64, so the first gem in the list is then the rightmost.
        float x = GemSpacing * (static_cast<float>(i) - (StepsPerWay - 1) / 2.0f) * (clockwise ? -1 : 1);
        progress.gems.push_back(Picture(card.window, "Gem", "ui_dot", Centre, {x, -90}, {50, 50}));
    }

    auto& preview = card.root.AddComponent<TutorialMovePreview>();
    // Both step lessons drive this one ghost, which is why each preview carries its own direction
    // and timing.
    preview.playerPreview = scene.ghost;
    preview.moveClockwise = clockwise;
    preview.stepDurationInSec = GhostStepInSec;
    preview.startDelay = GhostRestInSec;
}

// The player may step but not shoot while the mage attacks. The message watches the dodge counter
// that came with the scene and moves the tutorial on when it finishes.
void Dodge(SceneObject& lessons, const Ref<Tutorial>& tutorial, const TutorialScreens::Lessons& scene) {
    Ref<TutorialGameController> controller(scene.controller);
    Card card = MakeCard(lessons, "Dodge", controller, Dodging, 268);
    Goal(card.window, "tutorial_dodge", 84);
    Line(card.window, "Hint", -4, 96).Localised(Texts, "tutorial_dodge_hint");
    auto& message = card.root.AddComponent<DodgeCounterMessage>();
    message.playerDodgeCounter = scene.dodges;
    Count(card.window, message, "tutorial_dodge_count", ShotsToDodge, -92);
    On(message.onFinish, [tutorial] {
        if (auto* target = tutorial.Get()) target->Next();
    });
}

// The reverse of the dodge lesson: the player shoots and the mage holds its fire. The counter is
// made here, on the card, and reads both the shooter and the movement, as the shots have to come
// from the marked cell.
void Shoot(SceneObject& lessons, const Ref<Tutorial>& tutorial, const TutorialScreens::Lessons& scene) {
    Ref<TutorialGameController> controller(scene.controller);
    Card card = MakeCard(lessons, "Shoot", controller, Shooting, 268);
    Goal(card.window, "tutorial_shoot", 84);
    Line(card.window, "Hint", -4, 96).Localised(Texts, "tutorial_shoot_hint");
    auto& hero = scene.controller.player->Object();
    auto& counter = card.root.AddComponent<PlayerShooterCounter>();
    counter.playerShooter = *hero.GetComponent<player::PlayerShooter>();
    counter.playerMovement = *hero.GetComponent<player::PlayerMovement>();
    // Lessons holds the template as const and this field takes it without, so the cast drops the
    // const. Nothing in this function changes the template.
    counter.targetTemplate = const_cast<SceneObject&>(scene.targetTemplate);
    auto& message = card.root.AddComponent<ShootCounterMessage>();
    message.playerShooterCounter = counter;
    Count(card.window, message, "tutorial_shoot_count", ShotsToFire, -92);
    // The last lesson: what follows is the real fight.
    On(message.onFinish, [tutorial] {
        if (auto* target = tutorial.Get()) target->Finish();
    });
}

// Frees both fighters and has no counter, so nothing on this card moves the tutorial on. Without a
// count line it is also lower than the others, 220 against 268.
void Duel(SceneObject& lessons, const TutorialScreens::Lessons& scene) {
    Card card = MakeCard(lessons, "Duel", Ref<TutorialGameController>(scene.controller), Fight, 220);
    Goal(card.window, "tutorial_duel", 40);
    Line(card.window, "Hint", -45, 90).Localised(Texts, "tutorial_duel_hint");
}

SceneObject& BuildLessons(SceneObject& canvas, const TutorialScreens::Lessons& scene) {
    auto& root = Filling(canvas, "Lessons").Object();
    auto& tutorial = root.AddComponent<Tutorial>();
    tutorial.gameController = scene.controller;
    // Made before the lessons, as their handlers keep copies of it to reach the tutorial later.
    Ref<Tutorial> lessons(tutorial);
    Greet(root, lessons, Ref<TutorialGameController>(scene.controller));
    Step(root, lessons, scene, true);
    Step(root, lessons, scene, false);
    Dodge(root, lessons, scene);
    Shoot(root, lessons, scene);
    Duel(root, scene);
    // Has to follow the calls above: a lesson built after it would not exist yet when the screens
    // are collected.
    tutorial.CollectScreens();
    return root;
}

TutorialMainScreen& BuildMain(SceneObject& canvas, TutorialGameController& controller) {
    auto& root = Filling(canvas, "MainScreen");
    auto& main = root.Object().AddComponent<TutorialMainScreen>();
    main.gameController = controller;
    auto& hud = engine::ui::CreateElement(root.Object(), "SafeArea");
    // The hearts, the pause button and the boss bar are children of this element and so keep to
    // the safe area with it. The lessons are not under it.
    hud.fitsSafeArea = true;

    auto& hearts = hud.Object().AddComponent<TutorialPlayerHealthBar>();
    hearts.gameController = controller;
    // Slots go left to right at 100, 212, 324 and so on, 8 apart at a width of 104. The full heart
    // lies inside its empty slot at the same size, so hiding it leaves the empty one showing. The
    // list keeps this order.
    for (int i = 0; i < TutorialPlayerHealthBar::MaxValue; ++i) {
        auto& slot = Picture(hud.Object(), "HeartSlot", "heart_empty", TopLeft, {100 + 112.0f * i, -100}, {104, 104});
        hearts.hearts.push_back(Picture(slot.Object(), "Heart", "heart_full", Centre, {}, {104, 104}));
    }
    main.pauseButton = IconButton(hud.Object(), "PauseButton", "icon_pause", TopRight, {-100, -100}, 140);

    BossBars bars = BossBars::Build(hud.Object());
    bars.name.Localised("Bosses", "tutorial_mage");
    // The health component sits on the bar's frame but works on the fill, a separate image.
    auto& bar = bars.frame.Object().AddComponent<TutorialHealthBar>();
    bar.healthImage = bars.fill;
    bar.gameController = controller;
    return main;
}

TutorialPauseScreen& BuildPause(SceneObject& canvas, TutorialGameController& controller) {
    Panel panel = MakePanel(canvas, "PauseScreen", "ui_panel", {860, 820}, "ui_ribbon", "pause_title", PauseBackdrop);
    auto& pause = panel.root.AddComponent<TutorialPauseScreen>();
    pause.window = panel.window;
    pause.gameController = controller;
    pause.playButton = TextButton(panel.window, "Play", ButtonStyle::Primary, "icon_play", "continue", Centre,
                                  {0, 90}, {620, 150});
    pause.exitButton = TextButton(panel.window, "Exit", ButtonStyle::Secondary, "icon_home", "tutorial_skip",
                                  Centre, {0, -100}, {620, 150});
    auto& note = Line(panel.window, "Note", -250, 100, 700);
    note.Localised(Texts, "tutorial_skip_hint");
    note.fontSize = 34;
    // Must come after playButton is assigned, since it copies that reference.
    pause.firstSelected = pause.playButton;
    panel.root.SetActive(false);
    return pause;
}

TutorialWinScreen& BuildWin(SceneObject& canvas, TutorialGameController& controller) {
    Panel panel = MakePanel(canvas, "WinScreen", "ui_panel_tall", {900, 1240}, "ui_ribbon_gold", "tutorial_done",
                            WinBackdrop);
    auto& win = panel.root.AddComponent<TutorialWinScreen>();
    win.window = panel.window;
    win.gameController = controller;
    win.openingSound = SoundClips::Get(SoundClips::Win);

    // The glow and the sparkles are handed over as rects for the widget to work on; this code only
    // sets where they start.
    auto& celebration = panel.root.AddComponent<::ui::widgets::WinCelebration>();
    celebration.glow = *Picture(panel.window, "Glow", "ui_glow", Centre, {0, 260}, {820, 820}).Rect();
    Picture(panel.window, "Portrait", "ui_portrait", Centre, {0, 260}, {400, 400});
    auto& zoom = Element(panel.window, "PreviewZoom", Centre, {0, 260}, {100, 100});
    zoom.Object().GetTransform().SetLocalScale({PreviewZoom, PreviewZoom, 1});
    win.enemyPreview = Picture(zoom.Object(), "EnemyPreview", "", Centre, {}, {100, 100});
    // The first element names the pair type, from which the type of the whole list is deduced; the
    // bare braces after it could not stand alone. The numbers are whole, hence the conversion to
    // float below.
    for (auto [x, y] : {std::pair{-230, 430}, {240, 420}, {-260, 130}, {280, 260}, {60, 480}}) {
        auto& sparkle = Picture(panel.window, "Sparkle", "ui_sparkle", Centre, {float(x), float(y)}, {70, 70});
        celebration.sparkles.push_back(*sparkle.Rect());
    }
    Line(panel.window, "Hint", -60, 140, 760).Localised(Texts, "tutorial_done_hint");
    win.backToMenuButton = TextButton(panel.window, "ToBattles", ButtonStyle::Primary, "icon_next",
                                      "tutorial_to_battles", Centre, {0, -320}, {640, 156});
    win.firstSelected = win.backToMenuButton;
    panel.root.SetActive(false);
    return win;
}

}  // namespace

// Builds the screens first and joins them afterwards: the navigator needs all three, and the main
// and pause screens need the navigator to move between them. The end panel gets no navigator. The
// lessons stay outside this and are run by their own Tutorial.
void TutorialScreens::Build(engine::World& world, const Lessons& lessons) {
    auto& canvas = engine::ui::CreateCanvas(world, "Canvas").Object();
    auto& main = BuildMain(canvas, lessons.controller);
    BuildLessons(canvas, lessons);
    auto& pause = BuildPause(canvas, lessons.controller);
    auto& win = BuildWin(canvas, lessons.controller);

    auto& navigator = canvas.AddComponent<::ui::screens::game::GameScreenNavigator>();
    navigator.mainScreen = main;
    navigator.pauseScreen = pause;
    navigator.winScreen = win;
    main.navigator = navigator;
    pause.navigator = navigator;
}

}  // namespace content::ui
