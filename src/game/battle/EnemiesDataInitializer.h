#pragma once

#include <vector>

#include "engine/Build.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "game/enemy/common/enemiesList/EnemiesData.h"
#include "game/enemy/common/enemiesList/EnemiesGroupItem.h"
#include "game/enemy/common/enemiesList/EnemyTemplateGroup.h"

namespace battle {

// The level board's link to the level list. The board is authored as a hierarchy
// (chapter items under `enemiesWidget`, level items under each chapter's items
// group); RebuildFromHierarchy reads the chapters, levels and bosses from it once
// when the board is authored. Created, the board hands the bosses and the authored
// chapters to the level list, which lays the saved grades over them; each time it is
// shown it shows the list's grades as they stand, so a win of this run is there too.
class EnemiesDataInitializer : public engine::Cloneable<EnemiesDataInitializer> {
public:
    // Opens every chapter, in development builds only (RINGBOUND_DEVELOPMENT).
    bool openAllLevels = false;
    // Whether this build is one; a test plays the other kind of build through it.
    bool isDevelopmentBuild = engine::IsDevelopmentBuild;
    // The parent of the chapter items, in chapter order.
    engine::Ref<engine::SceneObject> enemiesWidget;

    // Read from the hierarchy by RebuildFromHierarchy.
    std::vector<enemy::common::enemiesList::EnemyTemplateGroup> templates;
    std::vector<engine::Ref<enemy::common::enemiesList::EnemiesGroupItem>> enemiesGroupItems;
    enemy::common::enemiesList::EnemiesData enemiesGroupItemsData;

    // The authoring step: chapter and level indices are the items' places among their
    // siblings, every level starts without a grade, and each item's boss is its level's.
    void RebuildFromHierarchy();

    // Chapter 0 is open; a later chapter opens once every level of the one before it
    // is won. Every level shows its badge.
    void Init(const enemy::common::enemiesList::EnemiesData& enemiesData);

protected:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace battle
