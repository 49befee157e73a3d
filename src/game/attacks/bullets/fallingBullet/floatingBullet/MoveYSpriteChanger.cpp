/*
 * Settles the change height and the turn when built, then compares each reported height until one
 * fits; it never resets, so it serves a single move.
 */
#include "game/attacks/bullets/fallingBullet/floatingBullet/MoveYSpriteChanger.h"

#include <algorithm>

namespace attacks::bullets::fallingBullet::floatingBullet {

// For a fall from 2 to 0 with a share of 0.5, the change height is -2 * 0.5 + 2 = 1, and a picture
// pointing up needs the turn.
MoveYSpriteChanger::MoveYSpriteChanger(float fromY, float toY, float changeSpriteOffsetPercent, engine::Sprite move,
                                       engine::Vec2 moveSpriteDirection,
                                       engine::Ref<engine::SpriteRenderer> spriteRenderer)
    : _toY(toY),
      _changeY((toY - fromY) * changeSpriteOffsetPercent + fromY),
      _needsTurn((toY - fromY) * moveSpriteDirection.y < 0),
      _move(std::move(move)),
      _spriteRenderer(std::move(spriteRenderer)) {}

void MoveYSpriteChanger::OnMoveY(engine::SceneObject& transform) {
    if (_isChanged) return;
    float height = transform.GetTransform().LocalPosition().y;
    // Ordering the bounds lets one test serve both ways: 0 to 1 for that fall, 1 to 2 for the
    // matching rise.
    if (height < std::min(_changeY, _toY) || height > std::max(_changeY, _toY)) return;
    _isChanged = true;
    if (_needsTurn) transform.GetTransform().SetLocalRotation(transform.GetTransform().LocalRotation() + 180);
    if (_spriteRenderer) _spriteRenderer->sprite = _move;
}

}  // namespace attacks::bullets::fallingBullet::floatingBullet
