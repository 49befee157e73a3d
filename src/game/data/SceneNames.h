#pragma once

// The names the scenes are registered and loaded under, spelled once for every layer.
namespace data::scenes {

inline constexpr const char* Boot = "Boot";
inline constexpr const char* MainMenu = "MainMenu";
inline constexpr const char* Intro = "Intro";
inline constexpr const char* Tutorial = "Tutorial";
inline constexpr const char* Game = "Game";
inline constexpr const char* Outro = "Outro";
inline constexpr const char* Credits = "Credits";

}  // namespace data::scenes
