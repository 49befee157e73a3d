/*
 * Loops a two-part scale sequence that starts and ends wide, so a restart shows no jump; with an
 * interval of 1, each part takes 0.5 seconds.
 */
#include "game/common/BreathingAnimator.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "tween/ObjectTweens.h"

namespace common {

void BreathingAnimator::Start() {
    engine::SceneObject& object = Object();
    *_breathingSequence =
        tween::NewSequence()
            .Append(tween::ScaleTo(object, _startScale, HalfAnimationInterval()).SetEase(tween::Ease::InOutQuad))
            .Append(tween::ScaleTo(object, _endScale, HalfAnimationInterval()).SetEase(tween::Ease::InOutQuad))
            .OnStart([this] { GetTransform().SetLocalScale(_endScale); })
            .SetLoops(-1, tween::LoopType::Restart)
            .SetTarget(*this);
}

void BreathingAnimator::OnEnable() { _breathingSequence->Play(); }

void BreathingAnimator::OnDisable() { _breathingSequence->Rewind(); }

// The sequence loops without end and its start callback captures this component, so it has to be
// killed here.
void BreathingAnimator::OnDestroyed() { _breathingSequence->Kill(); }

}  // namespace common
