#pragma once

#include <SDL.h>

#include <functional>
#include <map>
#include <set>

#include "engine/Key.h"

namespace engine::sdl {

// Game controllers through SDL's game controller API and the mappings SDL ships
// with, plugged in and out at any time. A pad plays as keys do, keys of its own: the
// face buttons, shoulders and Start are PadA, PadB, PadX, PadY, PadLB, PadRB and
// PadStart, and the d-pad and the left stick both hold PadLeft, PadRight, PadUp and
// PadDown. Each pad tells which keys it holds; a pad pulled out lets go of all of them.
class SdlGamepads {
public:
    // How far the stick must lean (of its full travel) to hold a direction, and how
    // far back it must come to let go: the gap keeps a stick resting near the edge
    // from flickering.
    static constexpr float StickHoldAt = 0.5f;
    static constexpr float StickLetGoAt = 0.35f;

    // Told when a pad starts or stops holding a key; `pad` is the pad's SDL instance id.
    using KeyChange = std::function<void(Key key, SDL_JoystickID pad, bool held)>;

    explicit SdlGamepads(KeyChange onChange) : _onChange(std::move(onChange)) {}
    ~SdlGamepads();
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;

    // Device, button and axis events of game controllers; others are ignored.
    void Handle(const SDL_Event& event);
    // Forgets what every pad holds without telling (the caller lets go of the keys
    // itself); a pad still held is held again when it next moves.
    void Forget();

    int Count() const { return static_cast<int>(_pads.size()); }

    // The key a pad's button stands for, if any.
    static bool ButtonKey(Uint8 button, Key& key);

private:
    struct Pad {
        SDL_GameController* controller = nullptr;
        std::set<Uint8> buttons;  // held buttons that stand for keys
        float stickX = 0;         // -1 left .. 1 right
        float stickY = 0;         // -1 up .. 1 down, as SDL reports it
        std::set<Key> held;       // what it holds now
    };

    void Open(int deviceIndex);
    void Close(SDL_JoystickID id);
    void Refresh(SDL_JoystickID id, Pad& pad);
    static bool StickHolds(float value, bool wasHeld);

    KeyChange _onChange;
    std::map<SDL_JoystickID, Pad> _pads;
};

}  // namespace engine::sdl
