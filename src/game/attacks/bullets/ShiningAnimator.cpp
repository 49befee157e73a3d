/*
 * Starts an endless rotation and kills it when the component is destroyed, since a tween with -1
 * loops does not end by itself.
 */
#include "game/attacks/bullets/ShiningAnimator.h"

#include "tween/ObjectTweens.h"

namespace attacks::bullets {

void ShiningAnimator::Start() {
    *_tween = tween::LocalRotateTo(*shining, 180, oneLoopDuration)
                  .SetEase(tween::Ease::Linear)
                  .SetLoops(-1, tween::LoopType::Restart);
}

void ShiningAnimator::OnDestroyed() { _tween->Kill(); }

}  // namespace attacks::bullets
