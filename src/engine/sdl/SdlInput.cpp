/*
 * Turns SDL events into presses, releases and touches gathered in _frame, which Poll hands to the
 * game's Input once a frame. Keyboard keys and pad keys meet in Hold, which tracks who holds each
 * key. Fingers and the left mouse button both become touches, told apart by id. Events without a
 * case of their own go to _gamepads, which answers through the callback set in the constructor.
 * SetDrawable must be called before events whose positions depend on it.
 */
#include "engine/sdl/SdlInput.h"

#include "engine/Input.h"

namespace engine::sdl {

// The captured `this` stays valid because SdlGamepads can be neither copied nor moved, so SdlInput
// cannot either.
SdlInput::SdlInput() : _gamepads([this](Key key, SDL_JoystickID pad, bool held) { Hold(key, pad, held); }) {}

std::optional<Key> SdlInput::ToKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_a: return Key::A;
        case SDLK_d: return Key::D;
        case SDLK_w: return Key::W;
        case SDLK_s: return Key::S;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_AC_BACK: return Key::Back;  // the phone's back button, the browser's back gesture
        case SDLK_F11: return Key::F11;
        case SDLK_p: return Key::P;
        case SDLK_r: return Key::R;
        case SDLK_m: return Key::M;
        default: return std::nullopt;
    }
}

void SdlInput::SetDrawable(Vec2 pixelSize, float pixelsPerPoint) {
    _pixelSize = pixelSize;
    _pixelsPerPoint = pixelsPerPoint;
}

// SDL counts finger positions from 0 to 1, y down. On an 800 by 600 drawable, (0.25, 0.25) becomes
// (200, 450).
Vec2 SdlInput::FromNormalised(float x, float y) const { return {x * _pixelSize.x, (1 - y) * _pixelSize.y}; }

// Scales before flipping y, as _pixelSize is in pixels: at 2 pixels per point and a height of
// 1200, point (100, 50) becomes (200, 1100).
Vec2 SdlInput::FromWindowPoint(int x, int y) const {
    return {x * _pixelsPerPoint, _pixelSize.y - y * _pixelsPerPoint};
}

// Takes the lowest id that is neither down nor ended since the last Poll. With 1 and 2 down and 1
// lifted, a new finger gets 3 before Poll but 1 after it.
int SdlInput::FreeFingerId() const {
    for (int id = MouseFingerId + 1;; ++id) {
        bool taken = false;
        for (auto& [sdlId, gameId] : _fingerIds) taken = taken || gameId == id;
        taken = taken || _endedThisFrame.count(id);
        if (!taken) return id;
    }
}

// The first holder presses the key and the last one to let go releases it: two pads on PadA give
// one press and one release.
void SdlInput::Hold(Key key, int holder, bool held) {
    if (held) {
        auto& holders = _keyHolders[key];
        if (holders.empty())
            _frame.PressKey(key, holder == KeyboardHolder ? InputDevice::Keyboard : InputDevice::Gamepad);
        holders.insert(holder);
        return;
    }
    auto found = _keyHolders.find(key);
    // A release from someone who holds nothing is dropped, such as a key-up arriving after
    // ReleaseAll.
    if (found == _keyHolders.end() || !found->second.erase(holder)) return;
    if (found->second.empty()) {
        _frame.ReleaseKey(key);
        _keyHolders.erase(found);
    }
}

void SdlInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Without this, a key kept down through ReleaseAll would be pressed again by its next
            // repeat.
            if (event.key.repeat) break;
            if (auto key = ToKey(event.key.keysym.sym)) Hold(*key, KeyboardHolder, event.type == SDL_KEYDOWN);
            break;
        case SDL_FINGERDOWN: {
            // A second down for the same finger would replace its id and leave the first touch
            // without an end.
            if (_fingerIds.count(event.tfinger.fingerId)) break;
            int id = FreeFingerId();
            _fingerIds[event.tfinger.fingerId] = id;
            _frame.TouchDown(id, FromNormalised(event.tfinger.x, event.tfinger.y));
            break;
        }
        case SDL_FINGERMOTION:
            if (auto found = _fingerIds.find(event.tfinger.fingerId); found != _fingerIds.end())
                _frame.TouchMove(found->second, FromNormalised(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (auto found = _fingerIds.find(event.tfinger.fingerId); found != _fingerIds.end()) {
                _frame.TouchMove(found->second, FromNormalised(event.tfinger.x, event.tfinger.y));
                _frame.TouchUp(found->second);
                _endedThisFrame.insert(found->second);
                _fingerIds.erase(found);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL also reports touches as mouse events under SDL_TOUCH_MOUSEID; taking them would
            // count each finger twice.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || _mouseDown) break;
            _mouseDown = true;
            _frame.TouchDown(MouseFingerId, FromWindowPoint(event.button.x, event.button.y), InputDevice::Mouse);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            _frame.MoveMouse(FromWindowPoint(event.motion.x, event.motion.y));
            if (_mouseDown) _frame.TouchMove(MouseFingerId, FromWindowPoint(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            _frame.TurnWheel({event.wheel.preciseX * flip, event.wheel.preciseY * flip});
            break;
        }
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) _frame.MoveMouse(std::nullopt);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !_mouseDown) break;
            _mouseDown = false;
            _frame.TouchMove(MouseFingerId, FromWindowPoint(event.button.x, event.button.y));
            _frame.TouchUp(MouseFingerId);
            break;
        default:
            _gamepads.Handle(event);
            break;
    }
}

void SdlInput::ReleaseAll() {
    for (auto& [key, holders] : _keyHolders) _frame.ReleaseKey(key);
    _keyHolders.clear();
    // Forget does not call back into Hold, so the holders are cleared here as well.
    _gamepads.Forget();
    for (auto& [sdlId, gameId] : _fingerIds) {
        _frame.TouchCancel(gameId);
        _endedThisFrame.insert(gameId);
    }
    _fingerIds.clear();
    if (_mouseDown) _frame.TouchCancel(MouseFingerId);
    _mouseDown = false;
}

void SdlInput::Poll(Input& input) {
    _frame.Poll(input);
    _endedThisFrame.clear();
    input.SetScreenSize(_pixelSize);
}

}  // namespace engine::sdl
