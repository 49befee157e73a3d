#include "app/BotPlanner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

namespace app {

namespace {

constexpr int MostSteps = 6;  // half the ring
// Waiting a little lets a bullet pass before stepping through where it was.
constexpr std::array<float, 8> Delays{0, 0.05f, 0.1f, 0.15f, 0.2f, 0.3f, 0.4f, 0.55f};

struct Outcome {
    int firstHit = BotDangerMap::Samples;  // the sample of the first touch; Samples when untouched
    int touches = 0;
    int pickedAt = BotDangerMap::Samples;  // the sample a pickup is caught in
    float fromPickup = 0;                  // degrees from the nearest pickup at the end
    int laneValue = 0;                     // what the last cell's shots reach
    int nearMisses = 0;
};

// `untouchedOnly`: a way that is touched is of no interest, so trying it stops at the first touch.
Outcome Try(const BotPlan& plan, const BotDangerMap& map, const BotView& view, bool untouchedOnly) {
    const BotBody& body = view.body;
    Outcome outcome;
    for (int i = 0; i < BotDangerMap::Samples; ++i) {
        const std::uint8_t at = map.At(i, plan.AngleAt(body, static_cast<float>(i + 1) * BotDangerMap::SampleInSec));
        if (at & BotDangerMap::Hit) {
            outcome.firstHit = std::min(outcome.firstHit, i);
            ++outcome.touches;
            if (untouchedOnly) return outcome;
        }
        if (at & BotDangerMap::Pickup) outcome.pickedAt = std::min(outcome.pickedAt, i);
        if (at & BotDangerMap::NearMiss) ++outcome.nearMisses;
    }
    const int last = view.body.cellAngle + plan.direction * plan.steps * BotView::CellAngle;
    outcome.laneValue = view.LaneValue(last);
    if (!view.pickups.empty()) {
        outcome.fromPickup = 360;
        for (const BotThreat& pickup : view.pickups) {
            const engine::Vec2 at = pickup.At(BotDangerMap::Samples * BotDangerMap::SampleInSec);
            const float angle = std::atan2(at.y, at.x) * 57.2957795f;
            outcome.fromPickup =
                std::min(outcome.fromPickup, std::fabs(std::remainder(angle - static_cast<float>(last), 360.0f)));
        }
    }
    return outcome;
}

bool PassesFreeCells(const BotPlan& plan, const BotView& view) {
    for (int i = 1; i <= plan.steps; ++i)
        if (view.blocked[BotView::CellIndex(view.body.cellAngle + plan.direction * i * BotView::CellAngle)]) return false;
    return true;
}

}  // namespace

float BotPlan::AngleAt(const BotBody& body, float t) const {
    if (t < body.arriveInSec) {
        return body.angle + (static_cast<float>(body.cellAngle) - body.angle) * (t / body.arriveInSec);
    }
    const auto cell = static_cast<float>(body.cellAngle);
    const float start = std::max(delayInSec, body.readyInSec);
    if (steps == 0 || t < start) return cell;
    const int done = static_cast<int>((t - start) / body.cycleInSec);
    if (done >= steps) return cell + static_cast<float>(direction * steps * BotView::CellAngle);
    const float into = std::min(1.0f, (t - start - static_cast<float>(done) * body.cycleInSec) / body.stepInSec);
    return cell + static_cast<float>(direction * BotView::CellAngle) * (static_cast<float>(done) + into);
}

BotPlan BotPlanner::Choose(const BotDangerMap& map, const BotView& view) {
    // Smaller is better: touched, how soon, for how long (leaving a touch already
    // begun quickest); then a pickup caught soonest or neared most, the lane shot
    // along, steps, delay, near misses.
    auto rank = [](const BotPlan& plan, const Outcome& outcome) {
        return std::make_tuple(outcome.touches > 0, -outcome.firstHit, outcome.touches, outcome.pickedAt,
                               outcome.fromPickup, -outcome.laneValue, plan.steps, plan.delayInSec,
                               outcome.nearMisses);
    };
    BotPlan best;
    auto bestRank = rank(best, Try(best, map, view, false));
    // Standing untouched and shooting at the boss, with nothing to fetch: nothing beats it.
    const bool nothingToFetch = view.pickups.empty() && view.targets.empty();
    if (nothingToFetch && std::get<0>(bestRank) == false && view.LaneValue(view.body.cellAngle) == 1) return best;
    for (int direction : {-1, 1}) {
        for (int steps = 1; steps <= MostSteps; ++steps) {
            for (float delay : Delays) {
                const BotPlan plan{direction, steps, delay};
                if (!PassesFreeCells(plan, view)) break;
                const auto planRank = rank(plan, Try(plan, map, view, !std::get<0>(bestRank)));
                if (planRank < bestRank) {
                    best = plan;
                    bestRank = planRank;
                }
            }
        }
    }
    return best;
}

}  // namespace app
