#pragma once

namespace engine {

// The keyboard keys the game listens to.
enum class Key { A, D, W, S, Left, Right, Up, Down, Space, Enter, Escape, F11, P, R, M, Count };

inline constexpr int KeyCount = static_cast<int>(Key::Count);

}  // namespace engine
