#pragma once

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"
#include "engine/Vector.h"
#include "tween/Tween.h"

namespace enemy::specific {

// One of the lich's spheres: it circles the arena centre for ever and fades out
// when the lich drops its essence, in again when the essence comes back.
class Sphere : public engine::Cloneable<Sphere> {
public:
    engine::Ref<engine::SpriteRenderer> sprite;
    float animationDurationInSec = 1;
    float oneRotationLoopDuration = 5;

    // Stops a fade-out, shows the sphere and fades it in.
    void Activate();
    // Stops a fade-in and fades the sphere out; it goes inactive when the fade completes.
    void Deactivate();

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    engine::Fresh<tween::Tween> _activationAnimation;
    engine::Fresh<tween::Tween> _deactivationAnimation;
    engine::Fresh<tween::Tween> _animation;
};

}  // namespace enemy::specific
