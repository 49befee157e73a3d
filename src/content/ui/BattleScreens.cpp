/*
 * Assembles the interface of a battle on one canvas: the hearts and boss bars shown during the
 * fight, and the pause, win, defeat and welcome panels over it. Each builder makes its elements,
 * attaches the screen component, and wires the buttons, pictures and the shared game controller
 * into it. Build runs the builders first and then joins the screens through a navigator, which
 * therefore needs them all made. The pause, win and defeat panels are switched off once built,
 * while the welcome panel is made only when the battle options ask for it.
 */
#include "content/ui/BattleScreens.h"

#include "content/BattleOptions.h"
#include "content/SoundClips.h"
#include "content/ui/BossBars.h"
#include "content/ui/SettingsPanel.h"
#include "content/ui/UiKit.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Elements.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/GameController.h"
#include "game/battle/LevelRecordKeeper.h"
#include "game/tutorial/InputHintText.h"
#include "game/enemy/common/enemiesList/EnemiesList.h"
#include "game/ui/screens/game/DefeatScreen.h"
#include "game/ui/screens/game/GameScreenNavigator.h"
#include "game/ui/screens/game/MainScreen.h"
#include "game/ui/screens/game/PauseScreen.h"
#include "game/ui/screens/game/WelcomeScreen.h"
#include "game/ui/screens/game/WinScreen.h"
#include "game/ui/widgets/BattleRecordText.h"
#include "game/ui/widgets/EnemyNameText.h"
#include "game/ui/widgets/EnemyProtectionBar.h"
#include "game/ui/widgets/HealthBar.h"
#include "game/ui/widgets/LevelCompleteStatus.h"
#include "game/ui/widgets/PlayerHealthBar.h"
#include "game/ui/widgets/WinCelebration.h"

namespace content::ui {

namespace {

using engine::Color;
using engine::SceneObject;
using namespace ::ui::screens::game;
using namespace ::ui::widgets;

// The defeat panel darkens the arena more than the pause and the win do.
constexpr Color DefeatBackdrop{0.1f, 0.02f, 0.08f, 0.75f};
// Confetti in the arena's glow colours.
constexpr Color ConfettiColours[] = {{1, 0.82f, 0.48f, 1}, {0.44f, 0.9f, 1, 1}, {0.77f, 0.61f, 1, 1},
                                     {1, 0.44f, 0.53f, 1}, {0.6f, 1, 0.7f, 1}};
// Colours are dealt out in turn over these 36 pieces, so with five colours the first one gets
// eight pieces and the others seven each.
constexpr int ConfettiCount = 36;
// The badge slams in from scale 1 to this.
constexpr float BadgeScale = 1.25f;

// The image a panel puts the boss's preview in, inside the portrait frame at `position`.
engine::ui::Image& Preview(SceneObject& window, Vec2 position, float zoomBy = PreviewZoom) {
    // The zoom sits on a parent element, so the picture inside keeps its plain 100 by 100 size and
    // a panel can change its sprite without touching the scale.
    auto& zoom = Element(window, "PreviewZoom", Centre, position, {100, 100});
    zoom.Object().GetTransform().SetLocalScale({zoomBy, zoomBy, 1});
    return Picture(zoom.Object(), "EnemyPreview", "", Centre, {}, {100, 100});
}

// A protected boss's second bar, under its health bar, with its ward at the left end
// and the spheres it has left at the right; hidden for the others.
void BuildProtectionBar(SceneObject& bars, SceneObject& hud, battle::GameController& controller) {
    auto& frame = Picture(bars, "ProtectionBar", "ui_protection_frame", Top, {-40, -178}, {600, 48});
    // The fill is 572 wide in a frame of 600, leaving a rim of 14 units at each end. It empties
    // along its width through the horizontal fill, not by being resized.
    auto& fill = Picture(frame.Object(), "Fill", "ui_protection_fill", Centre, {}, {572, 24});
    fill.fillMethod = engine::ui::Image::FillMethod::Horizontal;
    Picture(frame.Object(), "Ward", "ui_protection_icon", {0, 0.5f}, {-8, 2}, {70, 80});
    frame.Object().SetActive(false);
    // The component lives on the hud and not on the frame, which has just been switched off. It
    // can then show the frame when a protected boss needs it, without being switched off along
    // with it.
    auto& protection = hud.AddComponent<EnemyProtectionBar>();
    protection.gameController = controller;
    protection.bar = frame.Object();
    protection.healthImage = fill;
    // Spheres run outwards from the frame's right end at offsets 46, 100 and 154. They are 60 wide
    // but only 54 apart, so neighbours overlap by 6 units. The list keeps this left-to-right
    // order.
    for (int i = 0; i < 3; ++i)
        protection.sphereImages.push_back(
            Picture(frame.Object(), "Sphere", "lich_sphere", {1, 0.5f}, {46 + 54.0f * i, 0}, {60, 60}));
}

// Hearts top left, the pause button top right, the boss's name and bar under them (over the
// arena, smaller, where the arena fills the screen's height).
MainScreen& BuildMain(SceneObject& canvas, battle::GameController& controller) {
    // The screen's root fills the canvas, while everything drawn on it goes into the safe area
    // below, so corner offsets are measured from the safe edges and not from the glass.
    auto& root = Filling(canvas, "MainScreen");
    auto& main = root.Object().AddComponent<MainScreen>();
    main.gameController = controller;
    auto& hud = engine::ui::CreateElement(root.Object(), "SafeArea");
    hud.fitsSafeArea = true;

    auto& hearts = hud.Object().AddComponent<PlayerHealthBar>();
    hearts.gameController = controller;
    // One slot for each point up to the player's maximum, at x = 100, 212, 324 and so on, with 8
    // units between hearts 104 wide. The full heart is a child laid over the empty one, and only
    // the full one goes into the list, so hiding it uncovers the empty slot.
    for (int i = 0; i < PlayerHealthBar::MaxValue; ++i) {
        auto& slot = Picture(hud.Object(), "HeartSlot", "heart_empty", TopLeft, {100 + 112.0f * i, -100}, {104, 104});
        hearts.hearts.push_back(Picture(slot.Object(), "Heart", "heart_full", Centre, {}, {104, 104}));
    }

    auto& pause = IconButton(hud.Object(), "PauseButton", "icon_pause", TopRight, {-100, -100}, 140);
    main.pauseButton = pause;

    // BossBars lays out the pieces, and the components that keep them up to date are attached
    // here. The protection bar goes into the same group as the health bar, so it moves and scales
    // with it.
    BossBars bars = BossBars::Build(hud.Object());
    bars.name.Object().AddComponent<EnemyNameText>().gameController = controller;
    auto& bar = bars.frame.Object().AddComponent<HealthBar>();
    bar.healthImage = bars.fill;
    bar.gameController = controller;
    BuildProtectionBar(bars.group, hud.Object(), controller);
    // A practice battle says so for as long as it lasts.
    auto* levels = enemy::common::enemiesList::EnemiesList::Instance();
    // The list of enemies may be absent, so it is checked before it is asked; without it the
    // battle simply carries no practice label.
    if (levels && levels->PracticePhase())
        Label(hud.Object(), "Practice", "practice", Top, {0, -100}, {300, 80}, 48).color = Parchment;
    return main;
}

// Builds the pause panel with two faces: the group of buttons and the settings card. The buttons
// sit in a group of their own so that they can be hidden together while the window stays.
PauseScreen& BuildPause(SceneObject& canvas, battle::GameController& controller) {
    Panel panel = MakePanel(canvas, "PauseScreen", "ui_panel", {860, 1080}, "ui_ribbon", "pause_title", PauseBackdrop);
    auto& pause = panel.root.AddComponent<PauseScreen>();
    pause.window = panel.window;
    pause.gameController = controller;
    auto& buttons = Filling(panel.window, "Buttons").Object();
    pause.buttonsGroup = buttons;
    pause.playButton = TextButton(buttons, "Play", ButtonStyle::Primary, "icon_play", "continue", Centre, {0, 210},
                                  {620, 150});
    pause.retryButton = TextButton(buttons, "Retry", ButtonStyle::Secondary, "icon_retry", "retry", Centre, {0, 30},
                                   {620, 150});
    pause.exitButton = TextButton(buttons, "Exit", ButtonStyle::Secondary, "icon_home", "main_menu", Centre,
                                  {0, -150}, {620, 150});
    pause.settingsButton = IconButton(buttons, "Settings", "icon_settings", Centre, {0, -370}, 140);
    // The settings card takes the place of the buttons, over the pause's own window.
    SettingsPanel::Parts settings = SettingsPanel::Build(panel.root, {0, 0, 0, 0});
    pause.settingsScreen = settings.root;
    // The click handler may outlive the screen, so it holds a checked reference and does nothing
    // once the screen is gone.
    engine::Ref<PauseScreen> owner = pause;
    settings.close.ObserveClick().Subscribe([owner](rx::Unit) {
        if (owner) owner->CloseSettings();
    });
    pause.firstSelected = pause.playButton;
    // Switched off only after everything is wired, so the references handed out above point to a
    // complete, hidden panel.
    panel.root.SetActive(false);
    return pause;
}

// Builds the win panel in layers: the glow, portrait and preview first, then the badge, sparkles,
// texts and buttons, and the confetti last. The celebration component collects the moving pieces
// as they are made.
WinScreen& BuildWin(SceneObject& canvas, battle::GameController& controller) {
    Panel panel =
        MakePanel(canvas, "WinScreen", "ui_panel_tall", {900, 1320}, "ui_ribbon_gold", "victory", WinBackdrop);
    auto& win = panel.root.AddComponent<WinScreen>();
    win.window = panel.window;
    win.gameController = controller;
    win.openingSound = SoundClips::Get(SoundClips::Win);

    auto& celebration = panel.root.AddComponent<WinCelebration>();
    // Behind the window's picture frame: the glow, then the boss and its badge.
    celebration.glow = *Picture(panel.window, "Glow", "ui_glow", Centre, {0, 300}, {820, 820}).Rect();
    Picture(panel.window, "Portrait", "ui_portrait", Centre, {0, 300}, {400, 400});
    win.enemyPreview = Preview(panel.window, {0, 300});
    auto& badge = Picture(panel.window, "Badge", "badge_bronze", Centre, {170, 150}, {220, 220});
    // At this scale the badge of 220 units shows as 220 * 1.25 = 275 units.
    badge.Object().GetTransform().SetLocalScale({BadgeScale, BadgeScale, 1});
    // The order runs from the lowest medal to the highest and must stay so, matching the bronze
    // picture the badge starts with.
    badge.Object().AddComponent<LevelCompleteStatus>().sprites = {
        engine::Sprite{"badge_bronze"}, engine::Sprite{"badge_silver"}, engine::Sprite{"badge_gold"}};
    // The first entry spells out the pair type, and the braced ones after it take the same type;
    // without it the list would not compile.
    for (auto [x, y] : {std::pair{-230, 470}, {240, 460}, {-260, 170}, {280, 300}, {-120, 70}, {60, 520}}) {
        auto& sparkle = Picture(panel.window, "Sparkle", "ui_sparkle", Centre, {float(x), float(y)}, {70, 70});
        celebration.sparkles.push_back(*sparkle.Rect());
    }
    Label(panel.window, "Hint", "victory_hint", Centre, {0, 40}, {760, 80}, 44).color = Parchment;
    auto& record = panel.window.AddComponent<BattleRecordText>();
    // The keeper is looked up on the controller's own object, so it has to be attached there
    // before the screens are built.
    record.keeper = controller.Object().GetComponent<battle::LevelRecordKeeper>();
    // Each turn pairs the address of a field in the record component with the height of its line.
    // The label is made at that height and then stored through the pointer, so one body serves
    // both lines.
    for (auto [line, y] : {std::pair{&record.thisBattle, -35.0f}, {&record.best, -90.0f}}) {
        auto& text = Label(panel.window, line == &record.best ? "RecordBest" : "RecordThisBattle", "", Centre, {0, y},
                           {760, 50}, 34);
        text.entry.clear();  // filled in once the battle is recorded
        text.color = Parchment;
        *line = text;
    }

    win.continueButton = TextButton(panel.window, "Continue", ButtonStyle::Primary, "icon_next", "next", Centre,
                                    {0, -220}, {640, 156});
    win.continueButton->interactable = false;
    win.restartButton = IconButton(panel.window, "Restart", "icon_retry", Centre, {-110, -440}, 150);
    win.backToMenuButton = IconButton(panel.window, "BackToMenu", "icon_home", Centre, {110, -440}, 150);
    // Continue starts locked, so the selection begins on Restart, which can be pressed from the
    // start.
    win.firstSelected = win.restartButton;

    // The confetti hangs from the panel's root, beside the window and not in it, so it can fall
    // across the whole screen and does not follow the window's own movement.
    auto& confetti = Filling(panel.root, "Confetti").Object();
    for (int i = 0; i < ConfettiCount; ++i) {
        // Widths cycle through 22, 28 and 34 and heights through 34, 38, 42 and 46. Together with
        // five colours the pattern repeats only after 60 pieces, so no two of the 36 are alike.
        // They wait 2000 units above the centre, far over the window.
        auto& piece = Picture(confetti, "Piece", "", Centre, {0, 2000}, {22 + (i % 3) * 6.0f, 34 + (i % 4) * 4.0f});
        piece.color = ConfettiColours[i % std::size(ConfettiColours)];
        celebration.confetti.push_back(*piece.Rect());
    }
    panel.root.SetActive(false);
    return win;
}

DefeatScreen& BuildDefeat(SceneObject& canvas, battle::GameController& controller) {
    Panel panel =
        MakePanel(canvas, "DefeatScreen", "ui_panel_tall", {900, 1240}, "ui_ribbon_dark", "defeat", DefeatBackdrop);
    auto& defeat = panel.root.AddComponent<DefeatScreen>();
    defeat.window = panel.window;
    defeat.gameController = controller;
    defeat.openingSound = SoundClips::Get(SoundClips::Defeat);
    Picture(panel.window, "Portrait", "ui_portrait", Centre, {0, 260}, {420, 420});
    defeat.enemyPreview = Preview(panel.window, {0, 260});
    auto& hint = Label(panel.window, "Hint", "defeat_hint", Centre, {0, -40}, {740, 150}, 44);
    hint.wrap = true;
    hint.color = Parchment;
    defeat.retryButton = TextButton(panel.window, "Retry", ButtonStyle::Primary, "icon_retry", "retry", Centre,
                                    {0, -250}, {620, 150});
    defeat.mainMenuButton = TextButton(panel.window, "MainMenu", ButtonStyle::Secondary, "icon_home", "main_menu",
                                       Centre, {0, -430}, {620, 150});
    // Both buttons start locked, and nothing in this builder unlocks them, so a tap left over from
    // the fight cannot press them as the panel is built.
    defeat.retryButton->interactable = false;
    defeat.mainMenuButton->interactable = false;
    defeat.firstSelected = defeat.retryButton;
    panel.root.SetActive(false);
    return defeat;
}

// Builds the panel shown before the fight. Unlike the pause, win and defeat builders, this one
// does not switch its panel off at the end.
WelcomeScreen& BuildWelcome(SceneObject& canvas, battle::GameController& controller) {
    Panel panel = MakePanel(canvas, "WelcomeScreen", "ui_panel", {860, 1080}, "ui_ribbon", "welcome_title",
                            PauseBackdrop);
    auto& welcome = panel.root.AddComponent<WelcomeScreen>();
    welcome.window = panel.window;
    welcome.gameController = controller;
    // Shared look of the two advice texts. It returns the label so that the caller can attach a
    // component to it, as the controls line does.
    auto wrapped = [&](const char* name, const char* entry, float y, float height) -> engine::ui::Text& {
        auto& text = Label(panel.window, name, entry, Centre, {0, y}, {720, height}, 40);
        text.wrap = true;
        text.bold = false;
        text.color = Parchment;
        return text;
    };
    // One line on steering, in the words of the way the player plays: buttons or joystick, by finger or
    // mouse, keys or pad.
    // The boss to come, in a small portrait at the top, its name under it.
    Picture(panel.window, "Portrait", "ui_portrait", Centre, {0, 340}, {230, 230});
    // The usual zoom suits a frame of 400 units, so for this one of 230 it is cut by 230 / 400 =
    // 0.575.
    welcome.enemyPreview = Preview(panel.window, {0, 340}, PreviewZoom * 230 / 400);
    auto& name = Label(panel.window, "EnemyName", "", Centre, {0, 190}, {720, 60}, 44);
    name.color = Parchment;
    name.Object().AddComponent<EnemyNameText>().gameController = controller;
    auto& controls = wrapped("Controls", "welcome_controls_buttons", 40, 200).Object().AddComponent<tutorial::InputHintText>();
    controls.text = *controls.Object().GetComponent<engine::ui::Text>();
    controls.tableKey = "Battle";
    // The label opens with the buttons line, and the hint component holds one key for each way to
    // play: buttons or joystick, each by finger or by mouse, then keyboard and gamepad.
    controls.buttonsKey = "welcome_controls_buttons";
    controls.joystickKey = "welcome_controls_joystick";
    controls.mouseButtonsKey = "welcome_controls_mouse_buttons";
    controls.mouseJoystickKey = "welcome_controls_mouse_joystick";
    controls.keysKey = "welcome_controls_keys";
    controls.gamepadKey = "welcome_controls_pad";
    wrapped("Dodge", "welcome_dodge", -150, 130);
    welcome.okButton = TextButton(panel.window, "Fight", ButtonStyle::Primary, "icon_play", "fight", Centre,
                                  {0, -380}, {620, 156});
    welcome.firstSelected = welcome.okButton;
    return welcome;
}

// True only for the first enemy of the first group, both counted from zero. With no list of
// enemies the answer is false, so such a battle does not count as the first level.
bool IsFirstLevel() {
    auto* levels = enemy::common::enemiesList::EnemiesList::Instance();
    return levels && levels->GetCurrentEnemyGroupId() == 0 && levels->GetCurrentEnemyId() == 0;
}

}  // namespace

void BattleScreens::Build(engine::World& world, battle::GameController& controller) {
    auto& canvas = engine::ui::CreateCanvas(world, "Canvas").Object();
    auto& main = BuildMain(canvas, controller);
    auto& pause = BuildPause(canvas, controller);
    auto& win = BuildWin(canvas, controller);
    auto& defeat = BuildDefeat(canvas, controller);

    // The links run both ways: the navigator receives all four screens, and the main and pause
    // screens receive the navigator in return, so it has to be made after them.
    auto& navigator = canvas.AddComponent<GameScreenNavigator>();
    navigator.mainScreen = main;
    navigator.pauseScreen = pause;
    navigator.winScreen = win;
    navigator.defeatScreen = defeat;
    main.navigator = navigator;
    pause.navigator = navigator;
    BattleOptions& options = world.Service<BattleOptions>();
    // Before the first battle only, once a run: a retry goes straight back into the fight.
    bool firstTime = options.welcome == BattleOptions::Welcome::FirstBattle && IsFirstLevel() && !options.welcomed;
    // Always ignores the welcomed flag, while FirstBattle shows the panel once: on a retry the
    // flag is already set, firstTime is false, and the navigator is given no welcome screen.
    if (options.welcome == BattleOptions::Welcome::Always || firstTime) {
        navigator.welcomeScreen = BuildWelcome(canvas, controller);
        options.welcomed = true;
    }
}

}  // namespace content::ui
