/*
 * Reads, writes and merges the records of the levels. Load takes the text from the preferences and
 * hands it to Read, which runs the entries through ReadEntry; a rejected entry leaves its faults
 * in the Damage passed along, and any damage makes Load keep a copy through KeepAside. ToJson is
 * the other half: it has to write what ReadEntry accepts, or a saved record is dropped at the next
 * load.
 */
#include "game/enemy/common/enemiesList/LevelRecords.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/JsonParse.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "game/enemy/common/enemiesList/EnemiesSave.h"

namespace enemy::common::enemiesList {

namespace {

using Json = nlohmann::json;

// Reading and writing both depend on these names: a field that ToJson writes but this list lacks
// makes ReadEntry reject the entry as holding an unknown field.
constexpr const char* Known[] = {"chapter", "level", "attempts", "wins", "bestTimeInSec", "fewestHits",
                                 "totalTimeInSec"};

std::optional<int> Count(const Json& value) {
    // Zero passes, but 3.0 does not, since a JSON number written with a fraction is not an
    // integer.
    if (!value.is_number_integer()) return std::nullopt;
    // A number past int64 reads as a negative one, so it is refused as well.
    std::int64_t number = value.get<std::int64_t>();
    if (number < 0 || number > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(number);
}

std::optional<double> Seconds(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    double seconds = value.get<double>();
    if (!std::isfinite(seconds) || seconds < 0) return std::nullopt;
    return seconds;
}

// Milliseconds are enough, and keep the stored text short and stable.
double Rounded(double seconds) { return std::round(seconds * 1000) / 1000; }

// One entry of the list; nothing when it is damaged (each fault is noted).
std::optional<std::pair<LevelId, LevelRecord>> ReadEntry(const Json& entry, const std::string& where,
                                                         LevelRecords::Damage& damage) {
    if (!entry.is_object()) {
        damage.Add(where + ": " + Shown(entry) + " is not a level's record");
        return std::nullopt;
    }
    bool sound = true;
    // A fault does not return at once, so one pass can note several things wrong with the same
    // entry.
    auto fault = [&](std::string what) {
        damage.Add(where + ": " + what);
        sound = false;
    };
    for (const auto& [name, value] : entry.items()) {
        bool isKnown = false;
        for (const char* field : Known) isKnown = isKnown || name == field;
        if (!isKnown) fault("unknown field \"" + name + "\"");
    }
    auto count = [&](const char* field, bool required) -> std::optional<int> {
        auto found = entry.find(field);
        // Only a required field has to be there, but an optional one that is present and
        // unreadable is still a fault.
        if (found == entry.end()) {
            if (required) fault(std::string("no \"") + field + "\"");
            return std::nullopt;
        }
        auto value = Count(*found);
        if (!value) fault(std::string("\"") + field + "\" " + Shown(*found) + " is not a count");
        return value;
    };
    auto seconds = [&](const char* field, bool required) -> std::optional<double> {
        auto found = entry.find(field);
        if (found == entry.end()) {
            if (required) fault(std::string("no \"") + field + "\"");
            return std::nullopt;
        }
        auto value = Seconds(*found);
        if (!value) fault(std::string("\"") + field + "\" " + Shown(*found) + " is not a number of seconds");
        return value;
    };

    // The zeros only stand in for faulty fields and never get out: the check of `sound` below
    // drops such an entry.
    LevelId level{count("chapter", true).value_or(0), count("level", true).value_or(0)};
    LevelRecord record;
    record.attempts = count("attempts", true).value_or(0);
    record.wins = count("wins", true).value_or(0);
    record.totalTimeInSec = seconds("totalTimeInSec", true).value_or(0);
    record.bestTimeInSec = seconds("bestTimeInSec", false);
    record.fewestHits = count("fewestHits", false);
    // The checks below compare fields with each other, so they need them all read well. A bad
    // "wins" standing as 0 could otherwise be reported again as a best time without a win.
    if (!sound) return std::nullopt;
    if (record.wins > record.attempts) fault("more wins than attempts");
    // The two best fields come as a pair, as AddBattle sets both at the first win.
    bool hasBest = entry.contains("bestTimeInSec") && entry.contains("fewestHits");
    if (record.wins > 0 && !hasBest) fault("a won level without its best time and fewest hits");
    if (record.wins == 0 && (entry.contains("bestTimeInSec") || entry.contains("fewestHits")))
        fault("a best time or fewest hits without a win");
    if (!sound) return std::nullopt;
    return std::pair{level, record};
}

void KeepAside(const Json& stored, const LevelRecords::Damage& damage) {
    auto& preferences = engine::Preferences::Instance();
    std::string text = stored.is_string() ? stored.get<std::string>()
                                          : stored.dump(-1, ' ', false, Json::error_handler_t::replace);
    std::string key;
    // Goes up from 1 until it meets this same text or a free key. With another text under 1 and
    // nothing under 2, the copy goes to 2; the next load of the same damage finds it there and
    // adds no third.
    for (int n = 1;; ++n) {
        key = LevelRecords::DamagedSaveKeyPrefix + std::to_string(n);
        auto kept = preferences.GetValue(key);
        if (kept && *kept == text) break;  // kept at an earlier start
        if (kept) continue;
        preferences.SetString(key, text);
        break;
    }
    engine::Log::Warning("records: the saved level records are damaged (" + damage.Summary() +
                         "); kept the saved text as \"" + key + "\"; every record that reads well stays");
}

}  // namespace

void LevelRecords::Damage::Add(std::string what) {
    if (lines.size() < ListedDamage) lines.push_back(std::move(what));
    ++damageCount;
}

std::string LevelRecords::Damage::Summary() const {
    std::string what;
    // Ten faults give the eight listed lines followed by "; and 2 more".
    for (std::size_t i = 0; i < lines.size(); ++i) what += (i ? "; " : "") + lines[i];
    if (damageCount > lines.size()) what += "; and " + std::to_string(damageCount - lines.size()) + " more";
    return what;
}

LevelRecords LevelRecords::Load() {
    auto stored = engine::Preferences::Instance().GetValue(SaveKey);
    if (!stored || *stored == "") return {};
    Damage damage;
    LevelRecords records = Read(*stored, damage);
    // The damaged entries are not in `records`, and a later Save replaces the whole stored text,
    // so the copy has to be made before the caller gets the records.
    if (!damage.IsSound()) KeepAside(*stored, damage);
    return records;
}

LevelRecords LevelRecords::Read(const Json& stored, Damage& damage) {
    LevelRecords records;
    if (!stored.is_string()) {
        damage.Add("the records are " + Shown(stored) + ", not a text");
        return records;
    }
    engine::JsonParse parsed = engine::JsonParse::Of(stored.get_ref<const std::string&>());
    if (!parsed.Ok()) {
        damage.Add("the saved text " + parsed.error);
        return records;
    }
    const Json& record = parsed.value;
    auto levels = record.is_object() ? record.find("levels") : record.end();
    if (!record.is_object() || levels == record.end() || !levels->is_array()) {
        damage.Add("the records " + Shown(record) + " hold no list of levels");
        return records;
    }
    // A stray field beside the list counts as damage, so Load keeps a copy, but the entries are
    // still read.
    for (const auto& [name, value] : record.items())
        if (name != "levels") damage.Add("the records: unknown field \"" + name + "\"");
    for (std::size_t i = 0; i < levels->size(); ++i) {
        auto entry = ReadEntry((*levels)[i], "entry " + std::to_string(i), damage);
        if (!entry) continue;
        // The first record of a level wins: with two entries for chapter 0 level 2, the later one
        // is noted and dropped, not merged.
        if (records._levels.count(entry->first)) {
            damage.Add("entry " + std::to_string(i) + ": a second record of chapter " +
                       std::to_string(entry->first.groupId) + " level " + std::to_string(entry->first.enemyId));
            continue;
        }
        records._levels.insert(*entry);
    }
    return records;
}

nlohmann::json LevelRecords::ToJson() const {
    // Starts as an explicit array, since a default value is null and Read would refuse that as a
    // list when there are no records.
    Json levels = Json::array();
    for (const auto& [level, record] : _levels) {
        // Entries follow the map's order, by chapter and then level, and a time such as 61.23456
        // is written as 61.235.
        Json entry = {{"chapter", level.groupId},   {"level", level.enemyId},
                      {"attempts", record.attempts}, {"wins", record.wins},
                      {"totalTimeInSec", Rounded(record.totalTimeInSec)}};
        // Left out when unset, as ReadEntry takes a best field without a win as a fault.
        if (record.bestTimeInSec) entry["bestTimeInSec"] = Rounded(*record.bestTimeInSec);
        if (record.fewestHits) entry["fewestHits"] = *record.fewestHits;
        levels.push_back(std::move(entry));
    }
    return {{"levels", std::move(levels)}};
}

std::string LevelRecords::ToJsonText() const { return ToJson().dump(); }

void LevelRecords::Save() const { engine::Preferences::Instance().SetString(SaveKey, ToJsonText()); }

const LevelRecord* LevelRecords::Find(LevelId level) const {
    auto found = _levels.find(level);
    // The pointer leads into the map, so it holds only while this LevelRecords lives; a caller of
    // Load has to keep the result in a variable while using it.
    return found == _levels.end() ? nullptr : &found->second;
}

std::vector<LevelId> LevelRecords::TakeBetter(const LevelRecords& other) {
    std::vector<LevelId> raised;
    // Indexing creates an empty record for a level not seen yet, so the merge fills it from the
    // other one and the level is listed as raised if that changed any field.
    for (const auto& [level, record] : other._levels)
        if (_levels[level].TakeBetter(record)) raised.push_back(level);
    return raised;
}

}  // namespace enemy::common::enemiesList
