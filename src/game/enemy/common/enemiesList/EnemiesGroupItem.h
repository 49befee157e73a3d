#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "game/enemy/common/enemiesList/EnemyItem.h"

namespace enemy::common::enemiesList {

// One chapter of the level board: its level items and the cover laid over them
// while the chapter is closed. The cover takes the touches and the focus, so a
// closed chapter's levels cannot be chosen.
class EnemiesGroupItem : public engine::Cloneable<EnemiesGroupItem> {
public:
    engine::Ref<engine::SceneObject> block;
    // The parent whose children are the level items, in level order.
    engine::Ref<engine::SceneObject> itemsGroup;
    // The level items, found when the board is rebuilt from its hierarchy.
    std::vector<engine::Ref<EnemyItem>> items;

    void SetBlocked(bool blocked);
    // The cover is shown.
    bool IsBlocked() const;
};

}  // namespace enemy::common::enemiesList
