#pragma once

#include <compare>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/enemy/common/enemiesList/LevelRecord.h"

namespace enemy::common::enemiesList {

// A level by its chapter and its place in the chapter.
struct LevelId {
    int groupId = 0;
    int enemyId = 0;
    auto operator<=>(const LevelId&) const = default;
};

// The records of every level fought, kept beside the grades. Stored as the JSON text
// {"levels":[{"chapter":0,"level":0,"attempts":3,"wins":1,"bestTimeInSec":61.5,
// "fewestHits":1,"totalTimeInSec":190.25}]}, read entry by entry: a damaged entry
// costs its own level's record only, and every entry that reads well stays.
class LevelRecords {
public:
    static constexpr const char* SaveKey = "levelRecords";
    // A damaged store is kept verbatim under this prefix and the first free number, 1 and up.
    static constexpr const char* DamagedSaveKeyPrefix = "levelRecords.damaged.";
    static constexpr std::size_t ListedDamage = 8;

    // What reading a stored value found wrong: the first ListedDamage lines, out of damageCount.
    struct Damage {
        std::vector<std::string> lines;
        std::size_t damageCount = 0;
        bool IsSound() const { return damageCount == 0; }
        void Add(std::string what);
        std::string Summary() const;
    };

    // The records of the preferences store. A damaged store is warned about and kept
    // aside verbatim before anything is written over it.
    static LevelRecords Load();
    // `stored` is the value under SaveKey: the JSON text of the records.
    static LevelRecords Read(const nlohmann::json& stored, Damage& damage);

    void Save() const;
    std::string ToJsonText() const;
    nlohmann::json ToJson() const;

    // Null when the level has no record yet.
    const LevelRecord* Find(LevelId level) const;
    LevelRecord& At(LevelId level) { return _levels[level]; }
    const std::map<LevelId, LevelRecord>& Levels() const { return _levels; }

    // Keeps the better of each level's fields; the levels whose record rose.
    std::vector<LevelId> TakeBetter(const LevelRecords& other);

private:
    std::map<LevelId, LevelRecord> _levels;
};

}  // namespace enemy::common::enemiesList
