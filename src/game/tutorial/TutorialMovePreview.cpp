/*
 * Start builds one looping sequence, a delay and then twelve arcs, that carries the figure round
 * its parent's origin. Enabling and disabling only resume or pause it and switch the figure on or
 * off, so the walk keeps its place.
 */
#include "game/tutorial/TutorialMovePreview.h"

#include <cmath>
#include <numbers>

#include "tween/ValueTweens.h"

namespace tutorial {

namespace {

// Positive degrees turn x towards y: (1, 0) by 90 gives (0, 1). The z is kept.
engine::Vec3 TurnedAboutAxis(engine::Vec3 point, float degrees) {
    float radians = degrees * std::numbers::pi_v<float> / 180;
    float c = std::cos(radians);
    float s = std::sin(radians);
    return {point.x * c - point.y * s, point.x * s + point.y * c, point.z};
}

}  // namespace

void TutorialMovePreview::Start() {
    auto* figure = playerPreview.Get();
    if (!figure) return;
    engine::Ref<engine::SceneObject> walker(*figure);
    const engine::Vec3 home = figure->GetTransform().LocalPosition();
    const float sign = moveClockwise ? -1.0f : 1.0f;
    *_animation = tween::NewSequence().AppendInterval(startDelay);
    for (int k = 0; k < StepsPerRound; ++k) {
        // Each step starts from `home`, not from the last result, so rounding does not pile up;
        // clockwise, k = 3 starts at -90 degrees.
        const engine::Vec3 from = TurnedAboutAxis(home, sign * StepAngle * static_cast<float>(k));
        _animation->Append(tween::Float(0, 1, stepDurationInSec, [walker, from, sign](float t) {
            if (auto* object = walker.Get()) object->GetTransform().SetLocalPosition(TurnedAboutAxis(from, sign * StepAngle * t));
        }));
    }
    _animation->SetEase(tween::Ease::Linear).SetLoops(-1, tween::LoopType::Restart).SetTarget(*figure);
}

void TutorialMovePreview::OnEnable() {
    if (auto* figure = playerPreview.Get()) figure->SetActive(true);
    // The sequence is filled in Start, so there may be none to resume yet.
    if (_animation->IsActive()) _animation->Play();
}

void TutorialMovePreview::OnDisable() {
    _animation->Pause();
    if (auto* figure = playerPreview.Get()) figure->SetActive(false);
}

}  // namespace tutorial
