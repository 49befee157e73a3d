/*
 * Picks a picture for an enemy template and fits the image to it. A preview sprite that is not
 * empty comes first, then the first sprite renderer found; with neither, the image stays as it
 * was.
 */
#include "game/ui/screens/game/EnemyPreviewImage.h"

#include "engine/SceneObject.h"
#include "engine/SpriteCatalog.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/enemy/common/EnemyPreview.h"

namespace ui::screens::game {

namespace {

// A body sprite is drawn a little larger than a preview made for the panel.
constexpr float FallbackScale = 1.2f;

void Put(engine::ui::Image& image, const engine::Sprite& sprite) {
    image.sprite = sprite;
    image.SetNativeSize();
    const engine::SpriteInfo* info = engine::SpriteCatalog::Shared().Find(sprite.name);
    // The pivot is looked up by the sprite's name; a sprite the catalog does not know leaves the
    // old pivot in place.
    if (auto* rect = image.Rect(); rect && info) rect->pivot = info->pivot;
}

}  // namespace

void ShowEnemyPreview(engine::ui::Image& image, const engine::SceneObject& enemyTemplate, bool searchChildren) {
    using enemy::common::EnemyPreview;
    const EnemyPreview* preview = searchChildren ? enemyTemplate.GetComponentInChildren<EnemyPreview>(true)
                                                 : enemyTemplate.GetComponent<EnemyPreview>();
    if (preview && !preview->GetPreviewSprite().IsEmpty()) {
        Put(image, preview->GetPreviewSprite());
        return;
    }
    auto* renderer = enemyTemplate.GetComponentInChildren<engine::SpriteRenderer>(true);
    if (!renderer) return;
    Put(image, renderer->sprite);
    // Multiplies the native size that Put has just set, so it must follow it: 100 by 50 becomes
    // 120 by 60.
    if (auto* rect = image.Rect()) rect->sizeDelta = rect->sizeDelta * FallbackScale;
}

}  // namespace ui::screens::game
