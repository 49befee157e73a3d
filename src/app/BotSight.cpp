/*
 * Turns the live world into the view the bot plans from. New components are noted as they are
 * created, and `Look` then reads them in a fixed order: the hero, the taken cells, the warnings,
 * then the colliders, whose timing depends on the warnings. Each look stores where a collider was,
 * and the next one works out its motion from that, so velocities appear only from the second look
 * at a later game time. `reactionInSec` holds back what has not been in sight long enough.
 */
#include "app/BotSight.h"

#include <cmath>

#include "engine/Collider.h"
#include "engine/ComponentCast.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "game/attacks/bullets/IFromToBullet.h"
#include "game/attacks/bullets/WarningCircle.h"
#include "game/attacks/bullets/core/Bullet.h"
#include "game/common/FieldLayer.h"
#include "game/common/FieldPositionHelper.h"
#include "game/common/Health.h"
#include "game/player/Player.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerShooter.h"

namespace app {

namespace {

using engine::DegreesPerRadian;
// What lands when a warning circle has grown is about a bullet's size; it may
// come a little early and stays a moment after the circle is gone.
constexpr float WarningRadius = 0.45f;
constexpr double WarningLeadInSec = 0.25;
constexpr double WarningTailInSec = 0.3;
constexpr float PendingLingerInSec = 0.4f;
// Slower than this, in units per second, a thing stands still.
constexpr float StillSpeed = 0.05f;
// Nearer the centre than this, a thing's angle about it says too little to follow it by.
constexpr float TurnsFromRadius = 0.3f;
// A target this near the centre is the boss, which every lane's shots reach.
constexpr float CentreRadius = 1.0f;

float AngleOf(engine::Vec2 point) { return std::atan2(point.y, point.x) * DegreesPerRadian; }

// The same direction as `angle`, written within half a turn of `near`.
float Near(float angle, float near) {
    // The remainder lies between -180 and 180, so -178 near 180 becomes 182 and 350 near 0 becomes
    // -10.
    float d = std::remainder(angle - near, 360.0f);
    return near + d;
}

// Compares squared lengths along the path, so sideways drift does not count. From (0,0) to (4,0)
// the limit is 16: at (3,1) the product is 12, still on its way; at (4,1) it is 16, past. A shot
// whose ends coincide counts as past at once.
bool IsPastTarget(engine::Vec2 at, const attacks::bullets::IFromToBullet& shot) {
    const engine::Vec2 path = shot.To() - shot.From();
    const float length = path.Dot(path);
    return length <= 1e-8f || (at - shot.From()).Dot(path) >= length - 1e-4f;
}

}  // namespace

// The callback holds `this`, so the object must stay in place for as long as the subscription
// lives.
BotSight::BotSight(engine::World& world) : _world(world) {
    world.ObserveComponentCreated().Subscribe([this](engine::Component* c) { OnCreated(*c); }).AddTo(_subscriptions);
}

double BotSight::Now() const { return _world.GetClock().GameTime(); }

common::IPlayerControl* BotSight::Control() const { return _player.Get(); }

// Sorts a new component into the colliders, the warnings or the hero. The time first seen is not
// set here: the looks set it once the object is active, so the reaction time does not run while it
// is inactive.
void BotSight::OnCreated(engine::Component& component) {
    if (auto* collider = engine::ComponentCast<engine::Collider>(&component)) {
        Watched watched;
        watched.collider = *collider;
        watched.bullet = collider->Object().GetComponent<attacks::bullets::core::Bullet>();
        _colliders.push_back(std::move(watched));
        return;
    }
    if (auto* circle = engine::ComponentCast<attacks::bullets::WarningCircle>(&component)) {
        Warning warning;
        warning.circle = *circle;
        _warnings.push_back(std::move(warning));
        return;
    }
    if (auto* hero = engine::ComponentCast<player::Player>(&component)) {
        _player = *hero;
        if (auto* movement = hero->Object().GetComponent<player::PlayerMovement>()) WatchHero(*movement);
    }
}

// Takes up a new hero. What depended on the last one is reset first: a shot layer of -1 means
// nothing counts as a target, and until a cell is reported `LookAtHero` says there is no player.
void BotSight::WatchHero(player::PlayerMovement& movement) {
    _movement = movement;
    _health = _player->health;
    _heroCollider = movement.Object().GetComponent<engine::Collider>();
    _shotLayer = -1;
    if (auto* shooter = movement.Object().GetComponent<player::PlayerShooter>(); shooter && shooter->bullet) {
        const engine::SceneObject& shot = shooter->bullet->Object();
        _shotLayer = shot.layer;
        const auto* shotCollider = shot.GetComponent<engine::Collider>();
        _view.shotRadius = shotCollider ? shotCollider->WorldShape().radius : 0;
    }
    _isPlaced = false;
    // The time of this report is where the recharge is counted from when `LookAtHero` works out
    // when the next step can begin.
    movement.ObservePosition().Subscribe([this](const data::PositionData& cell) {
        _isPlaced = true;
        _cellAngle = cell.angle;
        _view.ringRadius = cell.position.Length();
        _arrivedAt = Now();
    }).AddTo(_subscriptions);
    // The direction is kept because during a step `_cellAngle` is still the cell being left;
    // `LookAtHero` needs both to name the cell ahead.
    movement.ObserveMovement().Subscribe([this](player::PlayerMovement::MovementDirection direction) {
        ++_stepsBegun;
        _lastStepDirection = direction == player::PlayerMovement::MovementDirection::Left ? -1 : 1;
    }).AddTo(_subscriptions);
    if (_health) {
        _health->ObserveDamage().Subscribe([this](int) { _lastDamageAt = Now(); }).AddTo(_subscriptions);
    }
}

// The lists are emptied before the check for a player, so without one the view holds no threats,
// pickups or targets from an earlier look.
void BotSight::Look(double reactionInSec) {
    const double now = Now();
    LookAtHero(now);
    _view.threats.clear();
    _view.pickups.clear();
    _view.targets.clear();
    if (!_view.hasPlayer) return;
    for (int i = 0; i < BotView::Cells; ++i) {
        _view.blocked[i] = common::FieldPositionHelper::IsPositionTaken(i * BotView::CellAngle, common::FieldLayer::Far);
        _view.walled[i] = common::FieldPositionHelper::IsPositionTaken(i * BotView::CellAngle, common::FieldLayer::Near);
    }
    std::vector<BotThreat> warnings = LookAtWarnings(now, reactionInSec);
    LookAtColliders(now, reactionInSec, warnings);
    // Added only now because `LookAtColliders` reads the warnings as a list of their own. The
    // sweeps come last, as they are told of new bullets during that call and are then given the
    // full list of threats.
    _view.threats.insert(_view.threats.end(), warnings.begin(), warnings.end());
    _sweeps.Forget(now);
    _sweeps.Expect(now, reactionInSec, _view.threats);
}

void BotSight::LookAtHero(double now) {
    _view.hasPlayer = _player && _movement && _isPlaced;
    if (!_view.hasPlayer) return;
    const player::PlayerMovement& movement = *_movement;
    BotBody& body = _view.body;
    const float frame = _world.GetClock().DeltaTime();
    // One frame is added to the recharge, so steps are planned slightly further apart: 0.1 s with
    // a 0.02 s frame counts as 0.12 s, and a 0.2 s step then gives a cycle of 0.32 s.
    const float recharge = movement.moveRechargingTimeInSec + frame;
    body.stepInSec = movement.stepDurationInSec;
    body.cycleInSec = body.stepInSec + recharge;
    body.angle = Near(AngleOf(movement.GetTransform().Position().xy()), static_cast<float>(_cellAngle));
    if (movement.IsMoving()) {
        // Left unwrapped, so it may reach 360. `body.angle` is written near the cell being left,
        // and wrapping only one of them would make the distance below nearly a whole turn.
        body.cellAngle = _cellAngle + _lastStepDirection * BotView::CellAngle;
        // The share of the step still to go: with cells 30 degrees apart, 15 degrees left is 0.5,
        // or 0.1 s of a 0.2 s step.
        const float left = std::fabs(static_cast<float>(body.cellAngle) - body.angle) / BotView::CellAngle;
        body.arriveInSec = left * body.stepInSec;
        body.readyInSec = body.arriveInSec + recharge;
    } else {
        body.cellAngle = _cellAngle;
        body.arriveInSec = 0;
        body.readyInSec = static_cast<float>(std::max(0.0, _arrivedAt + recharge - now));
    }
    body.radius = _heroCollider ? _heroCollider->WorldShape().radius : 0;
    const double immortalEnds = _lastDamageAt + _player->immortalAfterDamageTimeInSec;
    // Health decides whether the hero is immortal at all; the last damage only tells for how long.
    // Hit at 5.0 with 2 s of immortality, 1.5 s are left at 5.5.
    body.immortalForInSec = _health && _health->IsImmortal() ? static_cast<float>(std::max(0.0, immortalEnds - now)) : 0;
}

// Sorts each active collider by layer. One that can hurt is never a pickup, but may also be a
// target if the hero's shots collide with it.
void BotSight::LookAtColliders(double now, double reactionInSec, const std::vector<BotThreat>& warnings) {
    const engine::LayerMask hurts = _player->damageLayers;
    const engine::SceneObject* hero = &_player->Object();
    const engine::Physics& physics = _world.GetPhysics();
    std::erase_if(_colliders, [](const Watched& w) { return !w.collider; });
    for (Watched& watched : _colliders) {
        const engine::Collider& collider = *watched.collider;
        const engine::SceneObject& object = collider.Object();
        if (&object == hero || !object.ActiveInHierarchy()) continue;
        const bool isThreat = hurts.Contains(object.layer);
        const bool isPickup = !isThreat && physics.LayersCollide(hero->layer, object.layer);
        // What the shots stop at without being a danger is cover (a wall, a rock), not a target.
        const bool isTarget = isThreat && _shotLayer >= 0 && physics.LayersCollide(_shotLayer, object.layer);
        if (!isThreat && !isPickup && !isTarget) continue;

        const engine::Collider::Shape shape = collider.WorldShape();
        if (watched.firstSeenAt < 0) watched.firstSeenAt = now;
        BotThreat threat;
        threat.position = shape.center;
        // Without a radius, the half diagonal gives a circle round the whole box: half sizes 0.3
        // and 0.4 make 0.5.
        threat.radius = shape.radius > 0 ? shape.radius : shape.halfSize.Length();
        // Must run before the sightings below are shifted, since it compares the new position with
        // the last stored one. A second look at the same game time stores nothing, which keeps the
        // time between sightings above zero.
        Extrapolate(watched, now, shape.center, threat);
        if (now > watched.seenAt[0] || watched.sightings == 0) {
            watched.seenAt[1] = watched.seenAt[0];
            watched.seenPosition[1] = watched.seenPosition[0];
            watched.seenAt[0] = now;
            watched.seenPosition[0] = shape.center;
            ++watched.sightings;
        }
        const bool enabled = collider.Enabled();
        // Remembers that it could once hurt. A disabled collider that never could is still to
        // come; one that could and is now off may be over.
        watched.wasEnabled |= enabled;
        const bool isTakenIn = now - watched.firstSeenAt + 1e-9 >= reactionInSec;

        if (isTakenIn && isTarget && enabled && shape.center.Length() > CentreRadius) _view.targets.push_back(threat);
        const auto* shot = engine::ComponentCast<const attacks::bullets::IFromToBullet>(watched.bullet.Get());
        if (isTakenIn && isPickup && enabled) {
            // A pickup on its way to a cell waits there.
            const float speed = threat.velocity.Length();
            if (shot && !threat.turns && speed > StillSpeed && !IsPastTarget(shape.center, *shot))
                threat.stopsInSec = engine::Vec2::Distance(shot->To(), shape.center) / speed;
            _view.pickups.push_back(threat);
        }
        if (!isThreat) continue;
        // Something standing still may come down again (a bouncing thing between its bounces).
        const bool isStill = threat.velocity.Length() < StillSpeed && std::fabs(threat.radialSpeed) < StillSpeed;
        if (!enabled && !shot && !watched.wasEnabled) {
            // Not able to hurt yet: from when a warning under it ends, or from now. What a warning
            // announces is guessed to be over soon after; should it stay (a fire burning on), it
            // is seen to hurt by then, still a step away from a way planned through it.
            for (const BotThreat& warning : warnings) {
                if (engine::Vec2::Distance(warning.position, shape.center) > WarningRadius) continue;
                // Warnings can only narrow the time: the latest start and the earliest end win
                // when several lie under it. A start already past is raised to 0.
                threat.fromInSec = std::max(threat.fromInSec, std::max(0.0f, warning.fromInSec));
                threat.untilInSec = std::min(threat.untilInSec, warning.untilInSec + PendingLingerInSec);
            }
        }
        // An enabled collider always counts. A disabled shot counts until it reaches its target;
        // anything else disabled counts if it has never been enabled or is standing still.
        if (!(enabled || (shot ? !IsPastTarget(shape.center, *shot) : !watched.wasEnabled || isStill))) continue;
        // A sweep is told once a bullet has shown its motion; the sweep waits for the reaction itself.
        if (watched.sightings == 2 && (shot || shape.center.Length() > CentreRadius))
            _sweeps.Saw(now, threat, AngleOf(shot ? shot->To() : shape.center));
        if (isTakenIn) _view.threats.push_back(threat);
    }
}

// Needs one earlier sighting for a velocity and two for a turn about the centre; with fewer, the
// threat keeps its defaults.
void BotSight::Extrapolate(const Watched& watched, double now, engine::Vec2 at, BotThreat& threat) {
    if (watched.sightings < 1 || now <= watched.seenAt[0]) return;
    const engine::Vec2 last = watched.seenPosition[0];
    const auto step = static_cast<float>(now - watched.seenAt[0]);
    threat.velocity = (at - last) / step;
    if (watched.sightings < 2 || watched.seenAt[0] <= watched.seenAt[1]) return;
    const engine::Vec2 before = watched.seenPosition[1];
    // Also keeps the division by `last.Length()` below away from zero.
    if (before.Length() < TurnsFromRadius || last.Length() < TurnsFromRadius) return;

    // Which way of moving on from the sighting before would have foretold this one better.
    const float scale = step / static_cast<float>(watched.seenAt[0] - watched.seenAt[1]);
    // The last move is stretched to the time since: from (1,0) to (2,0) foretells (3,0) after an
    // equal wait and (4,0) after twice as long.
    const engine::Vec2 alongLine = last + (last - before) * scale;
    const float radial = (last.Length() - before.Length()) * scale;
    // The remainder takes the short way round, so from 179 to -179 degrees is a turn of 2, not
    // -358.
    const float turn = std::remainder(AngleOf(last) - AngleOf(before), 360.0f) * scale;
    const engine::Vec2 aboutCentre = engine::Rotate(last * ((last.Length() + radial) / last.Length()), turn);
    // Turning must be better by more than the small margin. Something moving straight out from the
    // centre fits both guesses equally and stays on its line.
    if (engine::Vec2::Distance(aboutCentre, at) + 1e-4f >= engine::Vec2::Distance(alongLine, at)) return;

    threat.turns = true;
    threat.radialSpeed = (at.Length() - last.Length()) / step;
    threat.degreesPerSec = std::remainder(AngleOf(at) - AngleOf(last), 360.0f) / step;
}

std::vector<BotThreat> BotSight::LookAtWarnings(double now, double reactionInSec) {
    std::vector<BotThreat> warnings;
    std::erase_if(_warnings, [](const Warning& w) { return !w.circle; });
    for (Warning& warning : _warnings) {
        const attacks::bullets::WarningCircle& circle = *warning.circle;
        if (!circle.Object().ActiveInHierarchy()) continue;
        if (warning.firstSeenAt < 0) warning.firstSeenAt = now;
        const double age = now - warning.firstSeenAt;
        const double left = circle.duration - age;
        // A warning is kept past its own end, until the tail has run out too, so `left` can be
        // negative here.
        if (left + WarningTailInSec <= 0 || age + 1e-9 < reactionInSec) continue;
        // With 1 s left the danger runs from 0.75 s to 1.3 s. The start is negative once less than
        // the lead remains, meaning it has already begun.
        warnings.push_back({circle.GetTransform().Position().xy(), {}, WarningRadius,
                            static_cast<float>(left - WarningLeadInSec), static_cast<float>(left + WarningTailInSec)});
    }
    return warnings;
}

}  // namespace app
