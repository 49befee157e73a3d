/*
 * Keeps a set of level marks as JSON text in the preferences. There is no cache: every query and
 * every win parses the stored text again through Read, and OnWin writes the whole set back only
 * when a mark was added or removed. Damaged text costs marks but never stops the caller.
 */
#include "game/enemy/common/enemiesList/AssistedGrades.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/JsonParse.h"
#include "engine/Log.h"
#include "engine/Preferences.h"

namespace enemy::common::enemiesList {

namespace {

std::string LevelKey(int groupId, int enemyId) { return std::to_string(groupId) + ":" + std::to_string(enemyId); }

// Digits, a colon, digits: the only entries a list written here holds.
bool IsLevelKey(const std::string& text) {
    // "12:3" splits into "12" and "3" and passes. ":3" fails on its empty side, "1:2:3" because
    // the second colon is no digit, and "12345:1" because a side may have four digits at most.
    std::size_t colon = text.find(':');
    auto digits = [&](std::size_t from, std::size_t to) {
        if (from >= to || to - from > 4) return false;
        for (std::size_t i = from; i < to; ++i)
            if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
        return true;
    };
    return colon != std::string::npos && digits(0, colon) && digits(colon + 1, text.size());
}

// Remembers the texts already warned about for the whole run, since Read meets the same damaged
// text at each query. Several bad entries in one text give one warning; a changed text may warn
// again.
void WarnOnce(const std::string& text, const std::string& why) {
    static std::set<std::string> told;
    if (told.insert(text).second)
        engine::Log::Warning(std::string("levels: \"") + AssistedGrades::AssistedKey + "\" " + why +
                             "; the levels it cannot name read as unassisted");
}

}  // namespace

std::set<std::string> AssistedGrades::Read() {
    std::string text = engine::Preferences::Instance().GetString(AssistedKey);
    std::set<std::string> levels;
    if (text.empty()) return levels;
    engine::JsonParse parsed = engine::JsonParse::Of(text);
    if (!parsed.Ok() || !parsed.value.is_array()) {
        WarnOnce(text, "is not a list of levels");
        return levels;
    }
    for (const nlohmann::json& entry : parsed.value) {
        if (entry.is_string() && IsLevelKey(entry.get<std::string>()))
            levels.insert(entry.get<std::string>());
        else
            WarnOnce(text, "holds an entry that is not CHAPTER:LEVEL");
    }
    return levels;
}

// Replaces the whole list, so entries that Read passed over are dropped from the stored text here.
void AssistedGrades::Write(const std::set<std::string>& levels) {
    engine::Preferences::Instance().SetString(AssistedKey, nlohmann::json(levels).dump());
}

bool AssistedGrades::IsAssisted(int groupId, int enemyId) { return Read().contains(LevelKey(groupId, enemyId)); }

// The stored grade must be the one from before this win, or a slower win that raises it would look
// like a tie and leave no mark. A slower win that only equals the stored grade changes nothing:
// the earlier win still accounts for it.
void AssistedGrades::OnWin(int groupId, int enemyId, WinType won, WinType stored, bool atFullSpeed) {
    std::set<std::string> levels = Read();
    const std::string level = LevelKey(groupId, enemyId);
    bool changed = false;
    if (atFullSpeed && won >= stored)
        changed = levels.erase(level) > 0;
    else if (!atFullSpeed && won > stored)
        changed = levels.insert(level).second;
    if (changed) Write(levels);
}

}  // namespace enemy::common::enemiesList
