#include "game/attacks/bullets/followingBullet/key/state/FollowingPhysicsProcessor.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Clock.h"
#include "engine/Vector.h"
#include "game/common/IFighter.h"

namespace attacks::bullets::followingBullet::key::state {

FollowingPhysicsProcessor::FollowingPhysicsProcessor(Direction direction, engine::Ref<core::Bullet> bullet,
                                                     engine::Ref<engine::SceneObject> player)
    : _direction(direction), _bullet(std::move(bullet)), _player(std::move(player)) {}

bool FollowingPhysicsProcessor::IsTargetLost() const {
    if (!_player || !_player->ActiveInHierarchy()) return true;
    // An object tagged as the player without the player's parts is followed as it is.
    auto* fighter = _player->GetComponent<common::IFighter>();
    return fighter && fighter->IsOutOfTheFight();
}

void FollowingPhysicsProcessor::Update() {
    if (!_bullet) return;
    if (IsTargetLost()) {
        _bullet->ForceDestroy();
        return;
    }
    engine::Transform& transform = _bullet->GetTransform();
    engine::Vec3 position = transform.Position();
    engine::Vec2 p = position.xy();
    engine::Vec2 q = _player->GetTransform().Position().xy();

    // Counter-clockwise of the player (strictly) turns clockwise to reach it; on its angle or opposite, the other way.
    float side = q.x * p.y - q.y * p.x > 0 ? 1.f : -1.f;
    float sign = _direction == Direction::ToPlayer ? side : -side;

    double lengths = static_cast<double>(p.Length()) * q.Length();
    float separation = 0;
    if (lengths >= 1e-15) {
        double cosine = (static_cast<double>(p.x) * q.x + static_cast<double>(p.y) * q.y) / lengths;
        separation = static_cast<float>(std::acos(std::clamp(cosine, -1.0, 1.0)) * 180.0 / 3.14159265358979323846);
    }
    float stepAngle = engine::Time::DeltaTime() * (minSpeed + (180 - separation) * sign / 180 * (maxSpeed - minSpeed));

    // A positive step turns clockwise on screen.
    engine::Vec2 turned = engine::Rotate(p, -stepAngle);
    transform.SetPosition({turned.x, turned.y, position.z});
}

}  // namespace attacks::bullets::followingBullet::key::state
