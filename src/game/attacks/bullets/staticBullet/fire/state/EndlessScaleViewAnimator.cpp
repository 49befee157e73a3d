/*
 * Loops a short shrink-and-grow sequence on the sprite and, if there is one, on the shadow. Start
 * joins both pulses into one sequence, so they keep the same beat, and Finish is what stops the
 * endless loop.
 */
#include "game/attacks/bullets/staticBullet/fire/state/EndlessScaleViewAnimator.h"

#include "tween/ObjectTweens.h"

namespace attacks::bullets::staticBullet::fire::state {

namespace {
// Sets the object to `to`, then goes to `from` and back to `to`, half a step each way.
tween::Sequence Pulse(engine::SceneObject& object, float from, float to, float stepDurationInSec) {
    object.GetTransform().SetLocalScale({to, to, to});
    // A step of 0.15 s gives 0.075 s down and 0.075 s back up.
    float half = stepDurationInSec * 0.5f;
    return tween::NewSequence()
        .Append(tween::ScaleTo(object, from, half).SetEase(tween::Ease::Linear))
        .Append(tween::ScaleTo(object, to, half).SetEase(tween::Ease::Linear));
}
}  // namespace

EndlessScaleViewAnimator::EndlessScaleViewAnimator(engine::Ref<engine::SceneObject> spriteTransform,
                                                   engine::Ref<engine::SceneObject> shadowTransform, float minScale,
                                                   float maxScale, float shadowStartScale, float stepDurationInSec)
    : _spriteTransform(std::move(spriteTransform)),
      _shadowTransform(std::move(shadowTransform)),
      _minScale(minScale),
      _maxScale(maxScale),
      _shadowStartScale(shadowStartScale),
      _stepDurationInSec(stepDurationInSec) {}

void EndlessScaleViewAnimator::Start() {
    _animation = tween::NewSequence().Join(Pulse(*_spriteTransform, _minScale, _maxScale, _stepDurationInSec));
    // The limits are factors on the shadow's own scale: with 0.5 and limits of 0.8 and 1.2, it
    // moves between 0.4 and 0.6.
    if (_shadowTransform)
        _animation.Join(Pulse(*_shadowTransform, _shadowStartScale * _minScale, _shadowStartScale * _maxScale,
                              _stepDurationInSec));
    // Each pulse starts and ends at its largest scale, so loops join without a jump, and playing
    // one backwards looks the same.
    _animation.SetLoops(-1, tween::LoopType::Yoyo);
}

void EndlessScaleViewAnimator::Finish() { _animation.Kill(); }

}  // namespace attacks::bullets::staticBullet::fire::state
