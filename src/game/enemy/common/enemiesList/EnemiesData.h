#pragma once

#include <utility>
#include <vector>

#include "game/enemy/common/enemiesList/EnemyGroupData.h"

namespace enemy::common::enemiesList {

// The saved results of every chapter, in chapter order; saved as one JSON text.
struct EnemiesData {
    std::vector<EnemyGroupData> enemyGroupList;

    EnemiesData() = default;
    explicit EnemiesData(std::vector<EnemyGroupData> groups) : enemyGroupList(std::move(groups)) {}

    // Copies the grades of `saved` onto the levels both have at the same chapter and
    // place. Levels `saved` lacks keep their grade; levels only `saved` has are ignored,
    // so a save stays usable when chapters or levels are added or removed.
    void TakeGradesFrom(const EnemiesData& saved);

    // This data with the won levels only `other` has added after its own (and the
    // chapters that lead to them), so a save written from the board keeps the grades of
    // levels the board does not show.
    EnemiesData WithLevelsBeyond(const EnemiesData& other) const;

    template <class V>
    void Fields(V& v) {
        v("enemyGroupList", enemyGroupList);
    }
};

}  // namespace enemy::common::enemiesList
