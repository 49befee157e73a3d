#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/enemy/common/enemiesList/EnemiesData.h"

namespace enemy::common::enemiesList {

// A stored value as a damage line shows it: its JSON, cut short past 40 characters.
std::string Shown(const nlohmann::json& value);

// The grades a stored save holds, read entry by entry: a damaged level reads None
// and every level that reads well keeps its grade, so one bad entry costs no other.
struct EnemiesSave {
    // The saved chapters and levels in the save's own shape.
    EnemiesData data;
    // What was wrong, one line per damaged part naming its chapter and level: the first
    // ListedDamage of them, out of damageCount.
    static constexpr std::size_t ListedDamage = 8;
    std::vector<std::string> damage;
    std::size_t damageCount = 0;

    // The levels, as (chapter, level), whose grade read well.
    std::set<std::pair<std::size_t, std::size_t>> readLevels;

    bool IsSound() const { return damageCount == 0; }
    bool ReadWell(std::size_t chapter, std::size_t level) const { return readLevels.contains({chapter, level}); }

    void AddDamage(std::string what);

    // `stored` is the value under the save's key: the JSON text of an EnemiesData.
    // Any other value is damage (an object is still read as the record it may be).
    static EnemiesSave Read(const nlohmann::json& stored);
};

}  // namespace enemy::common::enemiesList
