/*
 * Builds the drawn child through which a logical root is shown.
 */
#include "content/BulletParts.h"

#include "game/common/PositionTransform.h"

namespace content {

engine::SceneObject& BulletParts::AddView(engine::SceneObject& root) {
    auto& view = root.CreateChild("view");
    view.AddComponent<common::PositionTransform>().parentObject = root;
    // Callers hang their pictures under this view, so they share its placement and scale.
    return view;
}

}  // namespace content
