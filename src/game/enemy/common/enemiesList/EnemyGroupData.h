#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "game/enemy/common/enemiesList/EnemyData.h"

namespace enemy::common::enemiesList {

// The saved results of one chapter, level by level.
struct EnemyGroupData {
    std::vector<EnemyData> enemies;

    EnemyGroupData() = default;
    explicit EnemyGroupData(std::vector<EnemyData> levels) : enemies(std::move(levels)) {}

    // Every level won; a chapter without levels counts as complete.
    bool IsCompleted() const;
    // The first level not won yet, none when the chapter is complete.
    std::optional<int> NextAvailable() const;

    template <class V>
    void Fields(V& v) {
        v("enemies", enemies);
    }
};

}  // namespace enemy::common::enemiesList
