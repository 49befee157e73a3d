#pragma once

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "tween/Tween.h"

namespace attacks::sequence {

// Spins its own object a whole turn counter-clockwise per loop, for ever.
class RotatingAnimator : public engine::Cloneable<RotatingAnimator> {
public:
    float oneLoopDuration = 1;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    engine::Fresh<tween::Tween> _tween;
};

}  // namespace attacks::sequence
