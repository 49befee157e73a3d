#include "game/attacks/sequence/RotatingAnimator.h"

#include "tween/ObjectTweens.h"

namespace attacks::sequence {

void RotatingAnimator::Start() {
    // Plain degrees: the tween goes the whole way round instead of the short way.
    float rotation = GetTransform().LocalRotation();
    *_tween = tween::LocalRotateTo(Object(), rotation + 360, oneLoopDuration)
                  .SetEase(tween::Ease::Linear)
                  .SetLoops(-1, tween::LoopType::Restart);
}

void RotatingAnimator::OnDestroyed() { _tween->Kill(); }

}  // namespace attacks::sequence
