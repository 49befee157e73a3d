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

EnemiesData EnemiesData::WithLevelsBeyond(const EnemiesData& other) const {
    EnemiesData wider = *this;
    auto& groups = wider.enemyGroupList;
    if (groups.size() < other.enemyGroupList.size()) groups.resize(other.enemyGroupList.size());
    for (std::size_t g = 0; g < other.enemyGroupList.size(); ++g) {
        auto& enemies = groups[g].enemies;
        const auto& otherEnemies = other.enemyGroupList[g].enemies;
        for (std::size_t i = enemies.size(); i < otherEnemies.size(); ++i) enemies.push_back(otherEnemies[i]);
    }
    return wider;
}

}  // namespace enemy::common::enemiesList
