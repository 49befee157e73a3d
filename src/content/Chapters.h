#pragma once

#include <vector>

#include "game/enemy/common/enemiesList/EnemiesData.h"
#include "game/enemy/common/enemiesList/EnemiesList.h"
#include "game/enemy/common/enemiesList/EnemyTemplateGroup.h"

namespace engine {
class World;
}

namespace content {

// The game's chapters and the boss of each level, as the level board hands them
// to the level list. Nine levels are planned in three chapters: the wolf, cat and
// flame mages; the frog, rock and frozen mages; the witch, spider and lich mages.
// Only the bosses that exist are listed.
class Chapters {
public:
    // Boss template names of chapter g, level i at [g][i].
    static const std::vector<std::vector<const char*>>& Levels();
    // How many phases (attack programs by hit points) the boss of chapter g, level i has, at [g][i]:
    // the board offers a practice of each.
    static const std::vector<std::vector<int>>& PhaseCounts();

    // The boss templates, chapter by chapter (they must be registered).
    static std::vector<enemy::common::enemiesList::EnemyTemplateGroup> Templates(engine::World& world);
    // The same chapters, every level not won yet.
    static enemy::common::enemiesList::EnemiesData Data();

    // What the level board does when it is built: the templates, then the saved
    // grades over the authored chapters. Returns the list's chapters with their grades.
    static const enemy::common::enemiesList::EnemiesData& HandTo(enemy::common::enemiesList::EnemiesList& enemiesList,
                                                          engine::World& world);
};

}  // namespace content
