#pragma once

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/Vector.h"
#include "tween/Sequence.h"

namespace common {

// A slow squash and stretch of an idle character: wide, narrow, wide again,
// one breath per interval, for as long as it is enabled.
class BreathingAnimator : public engine::Cloneable<BreathingAnimator> {
public:
    // One breath: one squash and one stretch.
    float breathIntervalSpeedInSec = 1;

    float HalfAnimationInterval() const { return breathIntervalSpeedInSec * 0.5f; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroyed() override;

private:
    engine::Vec3 _startScale{0.975f, 1.025f, 1};  // narrow and tall
    engine::Vec3 _endScale{1.025f, 0.975f, 1};    // wide and short
    engine::Fresh<tween::Sequence> _breathingSequence;
};

}  // namespace common
