#pragma once

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "tween/Sequence.h"

namespace tutorial {

// A ghost of the player that walks round the ring, a step at a time, to show a
// lesson's way of stepping. It waits `startDelay` before each round; the ghost
// stands in the arena only while its panel is shown, and waits where it stopped.
// The ghost's parent stands at the arena's centre.
class TutorialMovePreview : public engine::Cloneable<TutorialMovePreview> {
public:
    static constexpr int StepsPerRound = 12;
    static constexpr float StepAngle = 30;

    float startDelay = 0.5f;
    engine::Ref<engine::SceneObject> playerPreview;
    bool moveClockwise = true;
    float stepDurationInSec = 0.45f;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroyed() override { _animation->Kill(); }

private:
    engine::Fresh<tween::Sequence> _animation;
};

}  // namespace tutorial
