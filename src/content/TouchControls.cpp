/*
 * Builds two rival ways to steer the player inside one safe area: a pair of step buttons and a
 * joystick, each with its own controller that holds the player. Build makes the canvas first, then
 * each controller with its pictures, and last the manager that is handed both. The touch areas
 * stretch over the whole safe area while the drawn parts are small elements inside them, so the
 * two layouts overlap and rely on the manager to choose between them.
 */
#include "content/TouchControls.h"

#include "content/ui/UiKit.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Elements.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/control/InputControllerManager.h"
#include "game/control/controllers/ButtonsController.h"
#include "game/control/controllers/SingleFingerController.h"
#include "game/control/controllers/TapButton.h"
#include "game/control/joystick/VirtualJoystick.h"
#include "game/player/Player.h"

namespace content {

namespace {

using control::controllers::ButtonsController;
using control::controllers::SingleFingerController;
using control::controllers::TapButton;
using control::joystick::VirtualJoystick;
using engine::ui::Image;
using engine::ui::RectTransform;

// Held, a button sinks into a cooler, deeper blue.
constexpr engine::Color ButtonHeldTint{0.72f, 0.88f, 1, 1};

// Pictures only show: touches go through them to the controllers below.
using ui::Picture;

// An element whose pivot follows its anchor.
RectTransform& PlacedElement(engine::SceneObject& parent, const char* name, engine::Vec2 anchor, engine::Vec2 position,
                       engine::Vec2 size) {
    return engine::ui::CreateElement(parent, name).Place(anchor, position, size);
}

TapButton& StepButton(engine::SceneObject& parent, const char* name, const char* sprite, engine::Vec2 corner,
                      engine::Vec2 position) {
    auto& rect = PlacedElement(parent, name, corner, position, {250, 250});
    // The pivot goes back to the centre after placing, so the position names the button's middle.
    // At {185, 185} from the bottom-left corner, a button 250 wide starts 185 - 125 = 60 units in
    // from both edges.
    rect.pivot = {0.5f, 0.5f};
    Picture(rect, sprite);
    auto& button = rect.Object().AddComponent<TapButton>();
    button.tintColor = ButtonHeldTint;
    return button;
}

}  // namespace

void TouchControls::Build(engine::World& world, player::Player& player) {
    auto& canvas = engine::ui::CreateCanvas(world, "TouchControls", CanvasOrder);
    auto& safe = engine::ui::CreateElement(canvas.Object(), "ControlsArea");
    safe.fitsSafeArea = true;

    // Buttons: one half of the screen each; the pictures in the corners only show which is held.
    auto& buttons = engine::ui::CreateElement(safe.Object(), "ButtonsController").Stretch();
    auto& buttonsController = buttons.Object().AddComponent<ButtonsController>();
    buttonsController.controllablePlayer = player;
    buttonsController.toLeftButton = StepButton(buttons.Object(), "LeftButton", "control_button_left", {0, 0}, {185, 185});
    buttonsController.toRightButton =
        StepButton(buttons.Object(), "RightButton", "control_button_right", {1, 0}, {-185, 185});

    // Joystick: shown under the finger that touches down, anywhere on the screen.
    auto& tap = engine::ui::CreateElement(safe.Object(), "SingleFingerController").Stretch();
    auto& tapController = tap.Object().AddComponent<SingleFingerController>();
    tapController.controllablePlayer = player;
    auto& stick = PlacedElement(tap.Object(), "Joystick", {0, 0}, {}, {420, 200});
    auto& joystick = stick.Object().AddComponent<VirtualJoystick>();
    joystick.background = Picture(stick, "joystick_background");
    // The neutral strip covers the middle 100 of the joystick's 420 units and its full height of
    // 200, which leaves (420 - 100) / 2 = 160 units on each side of it.
    joystick.neutralZone =
        Picture(PlacedElement(stick.Object(), "NeutralZone", {0.5f, 0.5f}, {}, {100, 200}), "joystick_neutral");
    joystick.handle = Picture(PlacedElement(stick.Object(), "Handle", {0.5f, 0.5f}, {}, {150, 150}), "joystick_handle");
    tapController.virtualJoystick = joystick;

    // The manager comes last because it takes both controllers, which must exist by then. It sits
    // on the canvas object, apart from the controllers' own objects, so switching either of those
    // off leaves it running.
    auto& manager = canvas.Object().AddComponent<control::InputControllerManager>();
    manager.tapInputController = tapController;
    manager.buttonsInputController = buttonsController;
}

}  // namespace content
