/*
 * Starts an endless tween that turns the ring from 0 to 360 degrees in each loop.
 */
#include "game/tutorial/Target.h"

#include "tween/ValueTweens.h"

namespace tutorial {

void Target::Start() {
    auto* part = spinning.Get();
    if (!part) return;
    // The tween callback holds a reference and looks the object up at each tick, so a ring that is
    // gone is skipped.
    engine::Ref<engine::SceneObject> turned(*part);
    *_spin = tween::Float(0, 360, oneLoopDuration, [turned](float degrees) {
                 if (auto* object = turned.Get()) object->GetTransform().SetLocalRotation(degrees);
             })
                 .SetEase(tween::Ease::Linear)
                 .SetLoops(-1, tween::LoopType::Restart)
                 .SetTarget(*part);
}

}  // namespace tutorial
