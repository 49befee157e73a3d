#include "app/BotPlanner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <tuple>
#include <vector>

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

    void Take(int sample, std::uint8_t at) {
        if (at & BotDangerMap::Hit) {
            firstHit = std::min(firstHit, sample);
            ++touches;
        }
        if (at & BotDangerMap::Pickup) pickedAt = std::min(pickedAt, sample);
        if (at & BotDangerMap::NearMiss) ++nearMisses;
    }
    // This one over the samples before a moment, `later` over the rest.
    void Join(const Outcome& later) {
        firstHit = std::min(firstHit, later.firstHit);
        touches += later.touches;
        pickedAt = std::min(pickedAt, later.pickedAt);
        nearMisses += later.nearMisses;
    }
};

// What standing on one slot from each sample to the end meets: `from[j]` over samples j onwards.
struct StandingOn {
    std::array<Outcome, BotDangerMap::Samples + 1> from;

    StandingOn(const BotDangerMap& map, int slot) {
        for (int i = BotDangerMap::Samples - 1; i >= 0; --i) {
            Outcome here;
            here.Take(i, map.AtSlot(i, slot));
            here.Join(from[i + 1]);
            from[i] = here;
        }
    }
};

float SampleTime(int sample) { return static_cast<float>(sample + 1) * BotDangerMap::SampleInSec; }

bool PassesFreeCells(const BotPlan& plan, const BotView& view) {
    for (int i = 1; i <= plan.steps; ++i)
        if (view.blocked[BotView::CellIndex(view.body.cellAngle + plan.direction * i * BotView::CellAngle)]) return false;
    return true;
}

// Degrees from the cell at `last` to the nearest of the pickups at the end; 0 without any.
float FromPickup(const std::vector<float>& pickupAngles, int last) {
    if (pickupAngles.empty()) return 0;
    float nearest = 360;
    for (float angle : pickupAngles)
        nearest = std::min(nearest, std::fabs(std::remainder(angle - static_cast<float>(last), 360.0f)));
    return nearest;
}

// Where each plan of one direction ends, by its steps, and what standing there meets.
class Endings {
public:
    Endings(const BotDangerMap& map, const BotView& view, const std::vector<float>& pickupAngles, int direction,
            int mostSteps)
        : _map(map) {
        const BotBody& body = view.body;
        for (int steps = 1; steps <= mostSteps; ++steps) {
            const int last = body.cellAngle + direction * steps * BotView::CellAngle;
            _laneValues[steps] = view.LaneValue(last);
            _fromPickups[steps] = FromPickup(pickupAngles, last);
            // Where BotPlan::AngleAt stands once the steps are made.
            _slots[steps] = BotDangerMap::Slot(static_cast<float>(body.cellAngle) +
                                               static_cast<float>(direction * steps * BotView::CellAngle));
        }
    }

    int LaneValue(int steps) const { return _laneValues[steps]; }
    float DegreesFromPickup(int steps) const { return _fromPickups[steps]; }
    // Worked out when first asked for.
    const StandingOn& Standing(int steps) {
        if (!_standing[steps]) _standing[steps].emplace(_map, _slots[steps]);
        return *_standing[steps];
    }

private:
    const BotDangerMap& _map;
    std::array<int, MostSteps + 1> _laneValues{};
    std::array<float, MostSteps + 1> _fromPickups{};
    std::array<int, MostSteps + 1> _slots{};
    std::array<std::optional<StandingOn>, MostSteps + 1> _standing;
};

// The plans of one direction and one delay share their way until each has made its
// steps: they are tried together along the way of the longest, each then standing on
// its last cell. `untouchedOnly`: a touched plan is of no interest, so trying stops
// at the first touch and the touched ones are only known to be touched.
void TryAlong(int direction, float delay, int mostSteps, Endings& endings, const BotDangerMap& map, const BotView& view,
              bool untouchedOnly, std::array<Outcome, MostSteps + 1>& outcomes) {
    const BotBody& body = view.body;
    const BotPlan longest{direction, mostSteps, delay};
    const float start = std::max(delay, body.readyInSec);
    Outcome along;
    int steps = 1;  // the next plan still on the way
    auto arrive = [&](int from) {
        Outcome outcome = along;
        if (!(untouchedOnly && outcome.touches > 0)) outcome.Join(endings.Standing(steps).from[from]);
        outcome.laneValue = endings.LaneValue(steps);
        outcome.fromPickup = endings.DegreesFromPickup(steps);
        outcomes[steps] = outcome;
        ++steps;
    };
    for (int i = 0; i < BotDangerMap::Samples && steps <= mostSteps; ++i) {
        const float t = SampleTime(i);
        if (t >= body.arriveInSec && t >= start) {
            const int done = static_cast<int>((t - start) / body.cycleInSec);
            while (steps <= mostSteps && done >= steps) arrive(i);
            if (steps > mostSteps) break;
        }
        along.Take(i, map.At(i, longest.AngleAt(body, t)));
        // Every plan still on the way is touched.
        if (untouchedOnly && along.touches > 0) break;
    }
    while (steps <= mostSteps) arrive(BotDangerMap::Samples);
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
    const BotBody& body = view.body;
    // Where each pickup is at the end, in degrees.
    std::vector<float> pickupAngles;
    for (const BotThreat& pickup : view.pickups) {
        const engine::Vec2 at = pickup.At(BotDangerMap::Samples * BotDangerMap::SampleInSec);
        pickupAngles.push_back(std::atan2(at.y, at.x) * 57.2957795f);
    }
    BotPlan best;
    Outcome standing;
    for (int i = 0; i < BotDangerMap::Samples; ++i) standing.Take(i, map.At(i, best.AngleAt(body, SampleTime(i))));
    standing.laneValue = view.LaneValue(body.cellAngle);
    standing.fromPickup = FromPickup(pickupAngles, body.cellAngle);
    auto bestRank = rank(best, standing);
    // Standing untouched and shooting at the boss, with nothing to fetch: nothing beats it.
    const bool nothingToFetch = view.pickups.empty() && view.targets.empty();
    if (nothingToFetch && std::get<0>(bestRank) == false && standing.laneValue == 1) return best;

    for (int direction : {-1, 1}) {
        int mostSteps = 0;
        while (mostSteps < MostSteps && PassesFreeCells({direction, mostSteps + 1, 0}, view)) ++mostSteps;
        if (mostSteps == 0) continue;
        Endings endings(map, view, pickupAngles, direction, mostSteps);
        // A best way untouched stays untouched: from then on only untouched ways count.
        const bool untouchedOnly = !std::get<0>(bestRank);
        std::array<std::array<Outcome, MostSteps + 1>, Delays.size()> outcomes;
        std::array<bool, Delays.size()> tried{};
        for (std::size_t d = 0; d < Delays.size(); ++d) {
            // A delay that ends before the hero can step anyway is the same way as a shorter one, which ranks first.
            if (d > 0 && std::max(Delays[d], body.readyInSec) == std::max(Delays[d - 1], body.readyInSec)) continue;
            tried[d] = true;
            TryAlong(direction, Delays[d], mostSteps, endings, map, view, untouchedOnly, outcomes[d]);
        }
        for (int steps = 1; steps <= mostSteps; ++steps) {
            for (std::size_t d = 0; d < Delays.size(); ++d) {
                if (!tried[d]) continue;
                const BotPlan plan{direction, steps, Delays[d]};
                const auto planRank = rank(plan, outcomes[d][steps]);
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
