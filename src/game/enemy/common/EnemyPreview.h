#pragma once

#include "engine/Component.h"
#include "engine/Sprite.h"

namespace enemy::common {

// The boss's picture on the win and defeat screens, read from its template.
class EnemyPreview : public engine::Cloneable<EnemyPreview> {
public:
    // May be empty: the screens then show the template's first sprite.
    engine::Sprite enemyPreview;

    const engine::Sprite& GetPreviewSprite() const { return enemyPreview; }
};

}  // namespace enemy::common
