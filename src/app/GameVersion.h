#pragma once

namespace app {

// The version of the game's play. A replay plays back only in the version that recorded
// it, so this changes with every change of play that the bot's event logs show.
inline constexpr const char* GameVersion = "1.1.0";

}  // namespace app
