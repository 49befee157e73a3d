#pragma once

namespace ui {

// The localisation table of the menus' and the settings' texts.
inline constexpr const char* MenuTable = "Menu";

}  // namespace ui
