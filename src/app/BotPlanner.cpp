#include "app/BotPlanner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

namespace app {

namespace {

constexpr int MostSteps = 5;
constexpr std::array<float, 5> Delays{0, 0.1f, 0.2f, 0.35f, 0.5f};

struct Outcome {
    int firstHit = BotDangerMap::Samples;  // the sample of the first touch; Samples when untouched
    int touches = 0;
    int nearMisses = 0;
};

Outcome Try(const BotPlan& plan, const BotDangerMap& map, const BotBody& body) {
    Outcome outcome;
    for (int i = 0; i < BotDangerMap::Samples; ++i) {
        const float angle = plan.AngleAt(body, (i + 1) * BotDangerMap::SampleInSec);
        if (map.IsHit(i, angle)) {
            outcome.firstHit = std::min(outcome.firstHit, i);
            ++outcome.touches;
        }
        outcome.nearMisses += map.IsNearMiss(i, angle);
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
    BotPlan best;
    // Smaller is better: touched, how soon, for how long (leaving a touch already
    // begun quickest), steps, delay, near misses.
    auto rank = [](const BotPlan& plan, const Outcome& outcome) {
        const bool touched = outcome.touches > 0;
        return std::make_tuple(touched, -outcome.firstHit, outcome.touches, plan.steps, plan.delayInSec,
                               outcome.nearMisses);
    };
    auto bestRank = rank(best, Try(best, map, view.body));
    if (!std::get<0>(bestRank)) return best;  // nothing beats standing untouched
    for (int direction : {-1, 1}) {
        for (int steps = 1; steps <= MostSteps; ++steps) {
            for (float delay : Delays) {
                const BotPlan plan{direction, steps, delay};
                if (!PassesFreeCells(plan, view)) break;
                const auto planRank = rank(plan, Try(plan, map, view.body));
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
