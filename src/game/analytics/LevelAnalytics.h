#pragma once

#include "engine/AnalyticsParameter.h"
#include "game/enemy/common/enemiesList/WinType.h"
#include "rx/Subscription.h"

namespace analytics {

// The level reports: which level was chosen, started, won, lost or left. Each
// goes through Analytics::Instance(), so nothing is sent while there is none.
// `id` is the level's index in its chapter, `groupId` the chapter's index. A practice
// battle reports nothing of its start, win, loss or exit.
class LevelAnalytics {
public:
    static constexpr const char* LevelStartedEventName = "level_started";
    static constexpr const char* LevelSelectedEventName = "level_selected";
    static constexpr const char* LevelCompletedEventName = "level_completed";
    static constexpr const char* LevelLostEventName = "level_lost";
    static constexpr const char* LevelExitEventName = "level_exit";
    static constexpr const char* LevelIdParameterName = "level_id";
    static constexpr const char* LevelGroupIdParameterName = "level_group_id";
    static constexpr const char* TrophyCupTypeParameterName = "trophy_cup_type";

    // With the level's stored grade.
    static void LevelSelected(int id, int groupId, enemy::common::enemiesList::WinType winType);
    static void LevelStarted(int id, int groupId);
    // With the grade of this win.
    static void LevelCompleted(int id, int groupId, enemy::common::enemiesList::WinType winType);
    static void LevelLost(int id, int groupId);
    static void LevelExit(int id, int groupId);
    // Sends LevelCompleted for each win the level list tells, until the subscription ends.
    static rx::Subscription WatchLevelWins();

    static engine::AnalyticsParameter NewLevelIdParameter(int id);
    static engine::AnalyticsParameter NewLevelGroupParameter(int id);
    // The grade's name in lower case: "none", "bronze", "silver", "gold".
    static engine::AnalyticsParameter NewTrophyCupParameter(enemy::common::enemiesList::WinType winType);

    LevelAnalytics() = delete;
};

}  // namespace analytics
