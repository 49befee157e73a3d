#pragma once

namespace engine {
class SceneObject;
}
namespace engine::ui {
class Image;
}

namespace ui::screens::game {

// Puts the current boss's picture into a panel's image: the preview sprite of
// the template's EnemyPreview (looked for on the root, and under it when
// `searchChildren`), at its native size with the sprite's pivot; without one,
// the template's first sprite, 1.2 times its native size.
void ShowEnemyPreview(engine::ui::Image& image, const engine::SceneObject& enemyTemplate, bool searchChildren);

}  // namespace ui::screens::game
