#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The keys the game listens to: the keyboard's, the phone's back button (and the browser's back
// gesture), and a game controller's buttons, the d-pad and the left stick being four of them.
enum class Key {
    A, D, W, S, Left, Right, Up, Down, Space, Enter, Escape, F11, P, R, M,
    Back,
    PadA, PadB, PadX, PadY, PadLB, PadRB, PadStart, PadLeft, PadRight, PadUp, PadDown,
    Count
};

inline constexpr int KeyCount = static_cast<int>(Key::Count);

// Whether a game controller's button (or its d-pad or stick) is the key.
constexpr bool IsPadKey(Key key) { return key >= Key::PadA && key < Key::Count; }

// A key's name as players write it: A, D, Left, Right, Space, PadA, PadStart...
std::string_view KeyName(Key key);
// The key of a name; none for an unknown one.
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace engine
