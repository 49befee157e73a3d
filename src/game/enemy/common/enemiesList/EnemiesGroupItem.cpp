/*
 * Keeps no flag of its own: the cover's active state is the answer, and a chapter without a cover
 * reads as open.
 */
#include "game/enemy/common/enemiesList/EnemiesGroupItem.h"

namespace enemy::common::enemiesList {

void EnemiesGroupItem::SetBlocked(bool blocked) {
    if (auto* cover = block.Get()) cover->SetActive(blocked);
}

bool EnemiesGroupItem::IsBlocked() const {
    const engine::SceneObject* cover = block.Get();
    return cover && cover->ActiveSelf();
}

}  // namespace enemy::common::enemiesList
