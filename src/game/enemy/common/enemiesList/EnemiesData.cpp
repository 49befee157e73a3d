#include "game/enemy/common/enemiesList/EnemiesData.h"

#include <algorithm>

namespace enemy::common::enemiesList {

void EnemiesData::TakeGradesFrom(const EnemiesData& saved) {
    std::size_t groups = std::min(enemyGroupList.size(), saved.enemyGroupList.size());
    for (std::size_t g = 0; g < groups; ++g) {
        auto& enemies = enemyGroupList[g].enemies;
        const auto& savedEnemies = saved.enemyGroupList[g].enemies;
        std::size_t levels = std::min(enemies.size(), savedEnemies.size());
        for (std::size_t i = 0; i < levels; ++i) enemies[i].winType = savedEnemies[i].winType;
    }
}

bool EnemiesData::HasOnlyKnownGrades() const {
    return std::all_of(enemyGroupList.begin(), enemyGroupList.end(), [](const EnemyGroupData& group) {
        return std::all_of(group.enemies.begin(), group.enemies.end(),
                           [](const EnemyData& enemy) { return IsKnownWinType(enemy.winType); });
    });
}

}  // namespace enemy::common::enemiesList
