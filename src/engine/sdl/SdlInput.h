#pragma once

#include <SDL.h>

#include <map>
#include <optional>
#include <set>

#include "engine/HeadlessInput.h"
#include "engine/InputBackend.h"
#include "engine/Key.h"
#include "engine/sdl/SdlGamepads.h"

namespace engine::sdl {

// Keys, touch-screen fingers, on desktops the mouse (its left button is finger 0)
// and game controllers from SDL events. The loop hands every event to Handle;
// Poll turns the events since the previous frame into that frame's key edges and
// touch phases, with positions in drawable pixels from the bottom-left corner. A
// key is held while the keyboard or any pad holds it.
class SdlInput : public InputBackend {
public:
    SdlInput();

    // The window's drawable size in pixels and its pixels per window point
    // (above 1 on high-density displays), kept current by the loop.
    void SetDrawable(Vec2 pixelSize, float pixelsPerPoint);

    void Handle(const SDL_Event& event);
    void Poll(Input& input) override;
    // Lets go of every held key and cancels every touch: the window lost the
    // keyboard, mouse and pads, so their releases will not arrive.
    void ReleaseAll();

    const SdlGamepads& Gamepads() const { return _gamepads; }

    static std::optional<Key> ToKey(SDL_Keycode key);

private:
    Vec2 FromNormalised(float x, float y) const;
    Vec2 FromWindowPoint(int x, int y) const;
    int FreeFingerId() const;
    // `holder` is a pad's instance id, or the keyboard's.
    void Hold(Key key, int holder, bool held);
    static constexpr int KeyboardHolder = -1;

    Vec2 _pixelSize{1, 1};
    float _pixelsPerPoint = 1;
    // Ids the game sees are small and reused; the mouse keeps 0.
    static constexpr int MouseFingerId = 0;
    std::map<SDL_FingerID, int> _fingerIds;
    std::set<int> _endedThisFrame;  // not reused before the frame that reports their end
    std::map<Key, std::set<int>> _keyHolders;  // only keys held by someone
    bool _mouseDown = false;
    HeadlessInput _frame;
    SdlGamepads _gamepads;
};

}  // namespace engine::sdl
