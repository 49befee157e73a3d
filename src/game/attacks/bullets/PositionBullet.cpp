/*
 * Readies a template for one cell and clones it, and passes landing warnings on to a warning
 * circle if there is one.
 */
#include "game/attacks/bullets/PositionBullet.h"

#include "engine/World.h"

namespace attacks::bullets {

engine::SceneObject& PositionBullet::CloneOnto(const data::PositionData& targetPosition) {
    // Cell and place are written before Clone so that the clone starts with them; the template
    // keeps them until the next shot.
    _targetPosition = targetPosition;
    GetTransform().SetPosition({targetPosition.position.x, targetPosition.position.y, 0});
    return GetWorld().Clone(Object());
}

void PositionBullet::Warn(const engine::Ref<WarningCircle>& warningCircle, engine::Vec2 position, float durationInSec,
                          engine::Color color) {
    if (warningCircle) warningCircle->NewInstance(position, durationInSec, color);
}

}  // namespace attacks::bullets
