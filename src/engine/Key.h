#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The keyboard keys the game listens to.
enum class Key { A, D, W, S, Left, Right, Up, Down, Space, Enter, Escape, F11, P, R, M, Count };

inline constexpr int KeyCount = static_cast<int>(Key::Count);

// A key's name as players write it: A, D, Left, Right, Space...
std::string_view KeyName(Key key);
// The key of a name; none for an unknown one.
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace engine
