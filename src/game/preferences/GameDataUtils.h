#pragma once

namespace preferences {

// Whether the opening story has been started once.
class GameDataUtils {
public:
    static constexpr const char* GameStoryWatchedKey = "gameStoryWatched";

    // Any stored value but 0 counts as watched.
    static bool IsGameStoryWatched();
    static void SetGameStoryWatched(bool isWatched);

    GameDataUtils() = delete;
};

}  // namespace preferences
