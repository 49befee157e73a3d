/*
 * Moves a bullet along an arc about the origin by turning its start position through a growing
 * share of one signed angle. Start works that angle out once and a linear tween feeds each point
 * to Place; Finish kills the tween.
 */
#include "game/attacks/bullets/rotatingBullet/spikes/state/RotatingPhysicsProcessor.h"

#include <cmath>

#include "tween/ValueTweens.h"

namespace attacks::bullets::rotatingBullet::spikes::state {

RotatingPhysicsProcessor::RotatingPhysicsProcessor(engine::Ref<engine::SceneObject> bullet, data::PositionData from,
                                                   data::PositionData to, float durationInSec)
    : _bullet(std::move(bullet)), _from(from), _to(to), _durationInSec(durationInSec) {}

float RotatingPhysicsProcessor::SignedTurn(int fromAngle, int toAngle) {
    // The remainder folds the difference into -180 to 180: from 10 to 350, 340 becomes -20, a
    // short clockwise turn.
    float turn = std::remainder(static_cast<float>(toAngle - fromAngle), 360.0f);
    // Opposite cells turn counter-clockwise.
    return turn <= -180 ? turn + 360 : turn;
}

void RotatingPhysicsProcessor::Place(engine::Vec2 point) { _bullet->GetTransform().SetPosition({point.x, point.y, 0}); }

void RotatingPhysicsProcessor::Start() {
    Place(_from.position);
    engine::Vec2 start = _from.position;
    float turn = SignedTurn(_from.angle, _to.angle);
    // Turning keeps the start's distance from the origin, so the completion sets the exact target
    // point.
    _tween = tween::Float(0, 1, _durationInSec, [this, start, turn](float t) { Place(engine::Rotate(start, turn * t)); })
                 .SetEase(tween::Ease::Linear)
                 .SetTarget(*_bullet)
                 .OnComplete([this] { Place(_to.position); });
}

void RotatingPhysicsProcessor::Finish() { _tween.Kill(); }

}  // namespace attacks::bullets::rotatingBullet::spikes::state
