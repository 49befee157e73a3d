/*
 * Keeps one flag as an integer in the engine's preferences, written as 1 or 0 and read as false
 * when absent.
 */
#include "game/preferences/GameDataUtils.h"

#include "engine/Preferences.h"

namespace preferences {

bool GameDataUtils::IsGameStoryWatched() { return engine::Preferences::Instance().GetInt(GameStoryWatchedKey, 0) != 0; }

void GameDataUtils::SetGameStoryWatched(bool isWatched) {
    engine::Preferences::Instance().SetInt(GameStoryWatchedKey, isWatched ? 1 : 0);
}

}  // namespace preferences
