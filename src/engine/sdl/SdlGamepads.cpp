/*
 * Turns SDL game controller events into key presses and releases passed to a callback. Each open
 * pad is kept under its SDL instance id with its pressed buttons, its left stick position and the
 * keys last reported as held. A button or left stick event updates that state, then the held keys
 * are worked out afresh and only the differences are reported.
 */
#include "engine/sdl/SdlGamepads.h"

#include <cmath>

#include "engine/Log.h"

namespace engine::sdl {

namespace {

// A Sint16 goes down to -32768 but up to only 32767, so each side has its own divisor and the ends
// come out as exactly -1 and 1.
float AxisFraction(Sint16 value) { return value < 0 ? value / 32768.0f : value / 32767.0f; }

}  // namespace

SdlGamepads::~SdlGamepads() {
    for (auto& [id, pad] : _pads) SDL_GameControllerClose(pad.controller);
}

bool SdlGamepads::ButtonKey(Uint8 button, Key& key) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: key = Key::PadLeft; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: key = Key::PadRight; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: key = Key::PadUp; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: key = Key::PadDown; return true;
        case SDL_CONTROLLER_BUTTON_A: key = Key::PadA; return true;
        case SDL_CONTROLLER_BUTTON_B: key = Key::PadB; return true;
        case SDL_CONTROLLER_BUTTON_X: key = Key::PadX; return true;
        case SDL_CONTROLLER_BUTTON_Y: key = Key::PadY; return true;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: key = Key::PadLB; return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: key = Key::PadRB; return true;
        case SDL_CONTROLLER_BUTTON_START: key = Key::PadStart; return true;
        default: return false;
    }
}

void SdlGamepads::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            Open(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            Close(event.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            auto found = _pads.find(event.cbutton.which);
            Key key;
            if (found == _pads.end() || !ButtonKey(event.cbutton.button, key)) break;
            if (event.type == SDL_CONTROLLERBUTTONDOWN)
                found->second.buttons.insert(event.cbutton.button);
            else
                found->second.buttons.erase(event.cbutton.button);
            Refresh(found->first, found->second);
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            auto found = _pads.find(event.caxis.which);
            if (found == _pads.end()) break;
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                found->second.stickX = AxisFraction(event.caxis.value);
            else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                found->second.stickY = AxisFraction(event.caxis.value);
            else
                break;
            Refresh(found->first, found->second);
            break;
        }
        default:
            break;
    }
}

void SdlGamepads::Open(int deviceIndex) {
    // The added event carries a device index, while the later events carry the instance id that
    // _pads is keyed by.
    SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (id < 0 || _pads.count(id)) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Warning(std::string("gamepad: cannot open it: ") + SDL_GetError());
        return;
    }
    _pads[id].controller = controller;
    const char* name = SDL_GameControllerName(controller);
    Log::Info(std::string("gamepad connected: ") + (name ? name : "unnamed"));
}

void SdlGamepads::Close(SDL_JoystickID id) {
    auto found = _pads.find(id);
    if (found == _pads.end()) return;
    // No button-up will follow from a pad that is gone, so its held keys are let go here.
    for (Key key : found->second.held) _onChange(key, id, false);
    SDL_GameControllerClose(found->second.controller);
    _pads.erase(found);
    Log::Info("gamepad disconnected");
}

void SdlGamepads::Forget() {
    for (auto& [id, pad] : _pads) {
        // Clears without calling _onChange. A button still down afterwards counts again only after
        // a new press, a stick at its next motion.
        pad.buttons.clear();
        pad.stickX = pad.stickY = 0;
        pad.held.clear();
    }
}

bool SdlGamepads::StickHolds(float value, bool wasHeld) {
    // The threshold depends on whether the key is already held. As long as StickLetGoAt is below
    // StickHoldAt, a stick trembling between the two keeps its state instead of flickering.
    return std::abs(value) >= (wasHeld ? StickLetGoAt : StickHoldAt);
}

void SdlGamepads::Refresh(SDL_JoystickID id, Pad& pad) {
    // Buttons and stick can give the same key: with the D-pad and the stick both to the left,
    // letting go of one keeps PadLeft in the set and reports nothing.
    std::set<Key> now;
    for (Uint8 button : pad.buttons) {
        Key key;
        if (ButtonKey(button, key)) now.insert(key);
    }
    auto stick = [&](float value, Key negative, Key positive) {
        Key toward = value < 0 ? negative : positive;
        if (StickHolds(value, pad.held.count(toward) > 0)) now.insert(toward);
    };
    stick(pad.stickX, Key::PadLeft, Key::PadRight);
    stick(pad.stickY, Key::PadUp, Key::PadDown);

    // Releases go out before presses, so a stick thrown from left to right lets go of PadLeft
    // before PadRight goes down.
    for (Key key : pad.held)
        if (!now.count(key)) _onChange(key, id, false);
    for (Key key : now)
        if (!pad.held.count(key)) _onChange(key, id, true);
    pad.held = std::move(now);
}

}  // namespace engine::sdl
