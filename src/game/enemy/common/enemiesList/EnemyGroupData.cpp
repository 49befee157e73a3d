/*
 * Both answers turn on the first level graded None: with Gold, None, Bronze the chapter is not
 * completed and NextAvailable gives 1, whatever the later Bronze says.
 */
#include "game/enemy/common/enemiesList/EnemyGroupData.h"

#include <algorithm>

namespace enemy::common::enemiesList {

bool EnemyGroupData::IsCompleted() const {
    return std::all_of(enemies.begin(), enemies.end(), [](const EnemyData& enemy) { return enemy.IsFinished(); });
}

std::optional<int> EnemyGroupData::NextAvailable() const {
    auto open = std::find_if(enemies.begin(), enemies.end(), [](const EnemyData& enemy) { return !enemy.IsFinished(); });
    if (open == enemies.end()) return std::nullopt;
    return static_cast<int>(open - enemies.begin());
}

}  // namespace enemy::common::enemiesList
