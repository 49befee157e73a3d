/*
 * Builds the level reports and hands them to the analytics instance if there is one. Reports about
 * a battle pass through SendOfBattle, which holds them back during practice, while a selection
 * goes straight to Send. WatchLevelWins ties the win report to the level list's event.
 */
#include "game/analytics/LevelAnalytics.h"

#include <string>
#include <string_view>

#include "game/analytics/Analytics.h"
#include "game/enemy/common/enemiesList/EnemiesList.h"

namespace analytics {

using enemy::common::enemiesList::WinType;

namespace {

// "Gold" -> "gold".
std::string LowerCase(std::string_view name) {
    // Only A to Z are changed, by plain arithmetic, so the result does not depend on the locale.
    std::string lower(name);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// The result of LogEvent is dropped: a report made before the service is ready is lost, and the
// caller does not learn of it.
void Send(const char* eventName, std::initializer_list<engine::AnalyticsParameter> parameters) {
    if (Analytics* analytics = Analytics::Instance()) analytics->LogEvent(eventName, parameters);
}

// A practice battle is no play of the level: it sends nothing.
void SendOfBattle(const char* eventName, std::initializer_list<engine::AnalyticsParameter> parameters) {
    // Without a level list there is no practice to detect, so the report is sent.
    auto* levels = enemy::common::enemiesList::EnemiesList::Instance();
    if (levels && levels->PracticePhase()) return;
    Send(eventName, parameters);
}

}  // namespace

void LevelAnalytics::LevelSelected(int id, int groupId, WinType winType) {
    // A practice phase does not hold this report back.
    Send(LevelSelectedEventName, {NewLevelIdParameter(id), NewLevelGroupParameter(groupId), NewTrophyCupParameter(winType)});
}

void LevelAnalytics::LevelStarted(int id, int groupId) {
    SendOfBattle(LevelStartedEventName, {NewLevelIdParameter(id), NewLevelGroupParameter(groupId)});
}

void LevelAnalytics::LevelCompleted(int id, int groupId, WinType winType) {
    SendOfBattle(LevelCompletedEventName, {NewLevelIdParameter(id), NewLevelGroupParameter(groupId), NewTrophyCupParameter(winType)});
}

rx::Subscription LevelAnalytics::WatchLevelWins() {
    // The win goes through LevelCompleted, so practice is checked when the win happens, not when
    // the subscription is made.
    return enemy::common::enemiesList::EnemiesList::ObserveLevelWon().Subscribe(
        [](const enemy::common::enemiesList::EnemiesList::LevelWin& win) {
            LevelCompleted(win.id, win.groupId, win.winType);
        });
}

void LevelAnalytics::LevelLost(int id, int groupId) {
    SendOfBattle(LevelLostEventName, {NewLevelIdParameter(id), NewLevelGroupParameter(groupId)});
}

void LevelAnalytics::LevelExit(int id, int groupId) {
    SendOfBattle(LevelExitEventName, {NewLevelIdParameter(id), NewLevelGroupParameter(groupId)});
}

engine::AnalyticsParameter LevelAnalytics::NewLevelIdParameter(int id) {
    return {LevelIdParameterName, static_cast<std::int64_t>(id)};
}

engine::AnalyticsParameter LevelAnalytics::NewLevelGroupParameter(int id) {
    return {LevelGroupIdParameterName, static_cast<std::int64_t>(id)};
}

engine::AnalyticsParameter LevelAnalytics::NewTrophyCupParameter(WinType winType) {
    // The value follows ToString, so renaming a grade there changes what the reports carry.
    return {TrophyCupTypeParameterName, LowerCase(enemy::common::enemiesList::ToString(winType))};
}

}  // namespace analytics
