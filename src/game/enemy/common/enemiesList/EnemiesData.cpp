/*
 * Reconciles two sets of chapter results by position, chapter index first and level index second.
 * One method copies grades where both sets have a level; the other appends won levels that lie
 * past the end of this set, so that the two together carry a save through a change in the number
 * of levels.
 */
#include "game/enemy/common/enemiesList/EnemiesData.h"

#include <algorithm>

namespace enemy::common::enemiesList {

void EnemiesData::TakeGradesFrom(const EnemiesData& saved) {
    std::size_t groups = std::min(enemyGroupList.size(), saved.enemyGroupList.size());
    for (std::size_t g = 0; g < groups; ++g) {
        auto& enemies = enemyGroupList[g].enemies;
        const auto& savedEnemies = saved.enemyGroupList[g].enemies;
        std::size_t levels = std::min(enemies.size(), savedEnemies.size());
        // Only the grade is copied; everything else in the level stays as this data has it.
        for (std::size_t i = 0; i < levels; ++i) enemies[i].winType = savedEnemies[i].winType;
    }
}

EnemiesData EnemiesData::WithLevelsBeyond(const EnemiesData& other) const {
    EnemiesData wider = *this;
    auto& groups = wider.enemyGroupList;
    const auto& otherGroups = other.enemyGroupList;
    for (std::size_t g = 0; g < otherGroups.size(); ++g) {
        const auto& otherEnemies = otherGroups[g].enemies;
        // A chapter this data lacks counts as having no levels, so the other's levels are
        // considered from index 0.
        std::size_t own = g < groups.size() ? groups[g].enemies.size() : 0;
        // Only won levels are worth keeping: the last one decides how far the chapter reaches.
        std::size_t reach = otherEnemies.size();
        while (reach > own && !otherEnemies[reach - 1].IsFinished()) --reach;
        if (reach <= own) continue;
        // Chapters skipped on the way are added empty to keep the indices aligned. This comes
        // before the reference below is taken, because resizing may move the groups.
        if (groups.size() <= g) groups.resize(g + 1);
        auto& enemies = groups[g].enemies;
        // Levels not won in between are copied too, so each keeps its index: with 3 own levels and
        // 6 in the other, of which index 4 is the last one won, indices 3 and 4 are appended.
        enemies.insert(enemies.end(), otherEnemies.begin() + static_cast<std::ptrdiff_t>(own),
                       otherEnemies.begin() + static_cast<std::ptrdiff_t>(reach));
    }
    return wider;
}

}  // namespace enemy::common::enemiesList
