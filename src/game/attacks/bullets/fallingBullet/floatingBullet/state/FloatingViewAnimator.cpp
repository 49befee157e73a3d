/*
 * Plays two linear moves one after the other, away from the resting height and back, until they
 * are done or Finish kills them.
 */
#include "game/attacks/bullets/fallingBullet/floatingBullet/state/FloatingViewAnimator.h"

#include "tween/ObjectTweens.h"

namespace attacks::bullets::fallingBullet::floatingBullet::state {

FloatingViewAnimator::FloatingViewAnimator(float offsetY, float duration,
                                           engine::Ref<engine::SceneObject> spriteTransform)
    : _offsetY(offsetY), _duration(duration), _spriteTransform(std::move(spriteTransform)) {}

void FloatingViewAnimator::Start() {
    // Read at the start, so the bob is around wherever the picture then is. From 2, with an offset
    // of -0.5 over 1 second, it reaches 1.5 at half a second and 2 again at the end.
    float restY = _spriteTransform->GetTransform().LocalPosition().y;
    float half = _duration * 0.5f;
    _animation = tween::NewSequence()
                     .Append(tween::LocalMoveYTo(*_spriteTransform, restY + _offsetY, half).SetEase(tween::Ease::Linear))
                     .Append(tween::LocalMoveYTo(*_spriteTransform, restY, half).SetEase(tween::Ease::Linear));
}

void FloatingViewAnimator::Finish() { _animation.Kill(); }

}  // namespace attacks::bullets::fallingBullet::floatingBullet::state
