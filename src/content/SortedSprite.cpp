/*
 * Draws one part of an object: the picture goes on the part, while a sorter linked to it goes on
 * the view.
 */
#include "content/SortedSprite.h"

#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "game/common/SortOrderByYPosition.h"

namespace content {

engine::SpriteRenderer& SortedSprite::Add(engine::SceneObject& view, engine::SceneObject& part, const char* sprite,
                                          int zOrderOffset) {
    auto& renderer = part.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = engine::Sprite{sprite};
    // Each call adds a further sorter to the view, so a view with a shadow and a body carries two,
    // with offsets 0 and 1.
    auto& sorter = view.AddComponent<common::SortOrderByYPosition>();
    sorter.spriteRendererToSort = renderer;
    sorter.zOrderOffset = zOrderOffset;
    return renderer;
}

}  // namespace content
