/*
 * Turns a battle into a list of dated notes and compares that list with a recorded one. The
 * subscriptions made in the constructor only find the fighters and keep the latest cell and phase;
 * AfterFrame alone writes notes, at most one per value and frame, in a fixed order. That order
 * matters, because the two lists are compared index by index.
 */
#include "app/ReplayWatch.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/World.h"
#include "game/battle/GameController.h"
#include "game/common/Health.h"
#include "game/enemy/basis/EnemyBase.h"
#include "game/player/Player.h"
#include "game/player/PlayerMovement.h"

namespace app {

namespace {

// FirstDifference cuts the name and the single space off by length, so this layout must stay.
std::string Describe(const Replay::Check& check) {
    std::ostringstream text;
    text << check.what << " " << check.value;
    return text.str();
}

}  // namespace

ReplayWatch::ReplayWatch(engine::World& world, std::int64_t origin) : _world(world), _origin(origin) {
    world.ObserveComponentCreated().Subscribe([this](engine::Component* component) {
        if (auto* controller = dynamic_cast<battle::GameController*>(component)) {
            // A new controller means a new battle: with the last values forgotten, its first ones
            // are noted even if they equal the old.
            _controller = *controller;
            _playerHealth.reset();
            _bossHealth.reset();
            _playerCell.reset();
            _phase.reset();
            return;
        }
        if (auto* movement = dynamic_cast<player::PlayerMovement*>(component)) {
            movement->ObservePosition().Subscribe([this](const data::PositionData& cell) {
                // Several moves within a frame leave only the last cell for AfterFrame.
                _pendingCell = cell.angle;
            }).AddTo(_subscriptions);
            return;
        }
        if (auto* boss = dynamic_cast<enemy::basis::EnemyBase*>(component)) {
            _boss = *boss;
            boss->ObservePhase().Subscribe([this](float threshold) { _pendingPhase = threshold; }).AddTo(_subscriptions);
        }
    }).AddTo(_subscriptions);
}

void ReplayWatch::Note(const std::string& what, double value) {
    _checks.push_back({_world.GetClock().FrameCount() - _origin, what, value});
}

void ReplayWatch::AfterFrame() {
    auto* controller = _controller.Get();
    // Until there is a player nothing is noted, and a pending cell or phase waits.
    if (!controller || !controller->player) return;
    auto watch = [this](std::optional<double>& last, const char* what, std::optional<double> now) {
        // An absent value neither makes a note nor clears the last one. Health of 3, 3, 2 over
        // three frames gives two notes, 3 and 2.
        if (!now || now == last) return;
        last = now;
        Note(what, *now);
    };
    player::Player& player = *controller->player;
    watch(_playerHealth, "player_health", player.health ? std::optional<double>(player.health->HealthCount()) : std::nullopt);
    watch(_playerCell, "player_cell", _pendingCell);
    auto* boss = _boss.Get();
    watch(_bossHealth, "boss_health",
          boss && boss->health ? std::optional<double>(boss->health->HealthCount()) : std::nullopt);
    // Widened to double, the float 0.7 reads 0.69999998...; rounding to five decimals makes it 0.7
    // again.
    if (_pendingPhase) watch(_phase, "phase", std::round(*_pendingPhase * 1e5) / 1e5);
    _pendingPhase.reset();
}

// Follows the same order of cases as FirstDifference, so both speak of the same note. If the first
// unequal pair lies at frames 120 and 118, the answer is 118; with no difference it is the number
// of frames run.
std::int64_t ReplayWatch::DifferenceFrame(const std::vector<Replay::Check>& recorded) const {
    std::size_t n = std::min(recorded.size(), _checks.size());
    for (std::size_t i = 0; i < n; ++i)
        if (!(recorded[i] == _checks[i])) return std::min(recorded[i].frame, _checks[i].frame);
    if (_checks.size() > recorded.size()) return _checks[n].frame;
    return recorded.size() > n ? recorded[n].frame : _world.GetClock().FrameCount() - _origin;
}

std::optional<std::string> ReplayWatch::FirstDifference(const std::vector<Replay::Check>& recorded, bool final) const {
    std::size_t n = std::min(recorded.size(), _checks.size());
    for (std::size_t i = 0; i < n; ++i) {
        const Replay::Check& was = recorded[i];
        const Replay::Check& now = _checks[i];
        if (was == now) continue;
        // Same value name in the same frame: only the number differs, so both numbers are given.
        if (was.what == now.what && was.frame == now.frame)
            return now.what + " became " + Describe(now).substr(now.what.size() + 1) + ", recorded " +
                   Describe(was).substr(was.what.size() + 1);
        // Whichever came first is the one the other run did not see then.
        if (now.frame <= was.frame) return Describe(now) + " came, not recorded then (recorded next: " + Describe(was) +
                                           " at frame " + std::to_string(was.frame) + ")";
        return "recorded " + Describe(was) + " did not come (came next: " + Describe(now) + " at frame " +
               std::to_string(now.frame) + ")";
    }
    if (_checks.size() > recorded.size()) return Describe(_checks[n]) + " came, not recorded";
    // A note the recording has in a frame already run, or any at the end, did not come.
    std::int64_t frame = _world.GetClock().FrameCount() - _origin;
    // Before the end a missing note is reported one frame late: one recorded at frame 120 counts
    // as missing once frame 121 has run. With `final` it counts at once.
    if (recorded.size() > n && (final || recorded[n].frame < frame))
        return "recorded " + Describe(recorded[n]) + " did not come";
    return std::nullopt;
}

}  // namespace app
