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
};

// What a way meets, sample by sample.
struct Met {
    BotSamples hits, pickups, nearMisses;

    Met() = default;
    explicit Met(const BotDangerMap::Column& column)
        : hits(column.hit), pickups(column.pickup), nearMisses(column.nearMiss) {}

    void Take(int sample, std::uint8_t at) {
        if (at & BotDangerMap::Hit) hits.Add(sample);
        if (at & BotDangerMap::Pickup) pickups.Add(sample);
        if (at & BotDangerMap::NearMiss) nearMisses.Add(sample);
    }
    // Adds what it meets from `sample` to the end.
    void AddFrom(int sample, Outcome& outcome) const {
        Add(hits.From(sample), pickups.From(sample), nearMisses.From(sample), outcome);
    }
    // What it meets before `sample`.
    Outcome Before(int sample) const {
        Outcome outcome;
        Add(hits.Before(sample), pickups.Before(sample), nearMisses.Before(sample), outcome);
        return outcome;
    }

private:
    static void Add(BotSamples hitsMet, BotSamples pickupsMet, BotSamples nearMissesMet, Outcome& outcome) {
        outcome.firstHit = std::min(outcome.firstHit, hitsMet.First(BotDangerMap::Samples));
        outcome.touches += hitsMet.Count();
        outcome.pickedAt = std::min(outcome.pickedAt, pickupsMet.First(BotDangerMap::Samples));
        outcome.nearMisses += nearMissesMet.Count();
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
    Endings(const BotDangerMap& map, const BotView& view, const std::vector<float>& pickupAngles, int direction)
        : _map(map), _view(view), _pickupAngles(pickupAngles), _direction(direction) {}

    // What the last cell's shots reach, and how far it is from a pickup, worked out when first asked for.
    int LaneValue(int steps) {
        if (!_laneValues[steps]) _laneValues[steps] = _view.LaneValue(Last(steps));
        return *_laneValues[steps];
    }
    float DegreesFromPickup(int steps) const { return FromPickup(_pickupAngles, Last(steps)); }
    // What standing on its last cell meets, worked out when first asked for.
    const Met& Standing(int steps) {
        // Where BotPlan::AngleAt stands once the steps are made.
        const int slot = BotDangerMap::Slot(static_cast<float>(_view.body.cellAngle) +
                                            static_cast<float>(_direction * steps * BotView::CellAngle));
        if (!_standing[steps]) _standing[steps].emplace(_map.AtSlotAlways(slot));
        return *_standing[steps];
    }

private:
    int Last(int steps) const { return _view.body.cellAngle + _direction * steps * BotView::CellAngle; }

    const BotDangerMap& _map;
    const BotView& _view;
    const std::vector<float>& _pickupAngles;
    const int _direction;
    std::array<std::optional<int>, MostSteps + 1> _laneValues;
    std::array<std::optional<Met>, MostSteps + 1> _standing;
};

// The plans of one direction and one delay share their way until each has made its
// steps: they are tried together along the way of the longest, each then standing on
// its last cell. The way is followed only as far as asked, and no further once what
// it met is touched sooner than the best plan so far: no plan still on it can beat
// that one any more, and each is left with what it met up to there.
class SharedWay {
public:
    // `standing`: what standing still meets, the same as every way meets before it sets out.
    SharedWay(int direction, float delay, int mostSteps, Endings& endings, const BotDangerMap& map,
              const BotView& view, const Met& standing)
        : _endings(endings), _map(map), _body(view.body), _longest{direction, mostSteps, delay},
          _start(std::max(delay, view.body.readyInSec)) {
        while (_next < BotDangerMap::Samples && !SetsOut(SampleTime(_next))) ++_next;
        _along = standing.Before(_next);
    }

    // The outcome of the plan of `steps` steps, or one that ranks below a best plan first touched at `bestFirstHit`.
    const Outcome& Plan(int steps, int bestFirstHit) {
        while (_arrived < steps) {
            if (_along.firstHit < bestFirstHit || _next == BotDangerMap::Samples) {
                Arrive(BotDangerMap::Samples);
                continue;
            }
            const float t = SampleTime(_next);
            if (SetsOut(t)) {
                const int done = static_cast<int>((t - _start) / _body.cycleInSec);
                if (done > _arrived) {
                    Arrive(_next);
                    continue;
                }
            }
            _along.Take(_next, _map.At(_next, _longest.AngleAt(_body, t)));
            ++_next;
        }
        return _outcomes[steps];
    }

private:
    bool SetsOut(float t) const { return t >= _body.arriveInSec && t >= _start; }

    // The next plan stands on its last cell from `sample` on.
    void Arrive(int sample) {
        const int steps = ++_arrived;
        Outcome& outcome = _outcomes[steps];
        outcome = _along;
        if (sample < BotDangerMap::Samples) _endings.Standing(steps).AddFrom(sample, outcome);
        outcome.laneValue = _endings.LaneValue(steps);
        outcome.fromPickup = _endings.DegreesFromPickup(steps);
    }

    Endings& _endings;
    const BotDangerMap& _map;
    const BotBody& _body;
    const BotPlan _longest;
    const float _start;
    int _next = 0;  // the next sample along the way
    Outcome _along;
    int _arrived = 0;
    std::array<Outcome, MostSteps + 1> _outcomes{};
};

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
    // How far into the step, up to 1 once it is made: the same as the quotient capped at 1, without dividing once past it.
    const float sinceStep = t - start - static_cast<float>(done) * body.cycleInSec;
    const float into = sinceStep >= body.stepInSec ? 1.0f : std::min(1.0f, sinceStep / body.stepInSec);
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
    // What standing meets: the cell it stands on once a step under way has ended.
    int i = 0;
    Met standing;
    for (; i < BotDangerMap::Samples && SampleTime(i) < body.arriveInSec; ++i)
        standing.Take(i, map.At(i, best.AngleAt(body, SampleTime(i))));
    if (i < BotDangerMap::Samples) {
        const Met onCell(map.AtSlotAlways(BotDangerMap::Slot(best.AngleAt(body, SampleTime(i)))));
        standing.hits |= onCell.hits.From(i);
        standing.pickups |= onCell.pickups.From(i);
        standing.nearMisses |= onCell.nearMisses.From(i);
    }
    Outcome stand = standing.Before(BotDangerMap::Samples);
    stand.laneValue = view.LaneValue(body.cellAngle);
    stand.fromPickup = FromPickup(pickupAngles, body.cellAngle);
    auto bestRank = rank(best, stand);
    int bestFirstHit = stand.firstHit;
    // Standing untouched and shooting at the boss, with nothing to fetch: nothing beats it.
    const bool nothingToFetch = view.pickups.empty() && view.targets.empty();
    if (nothingToFetch && std::get<0>(bestRank) == false && stand.laneValue == 1) return best;

    for (int direction : {-1, 1}) {
        int mostSteps = 0;
        while (mostSteps < MostSteps && PassesFreeCells({direction, mostSteps + 1, 0}, view)) ++mostSteps;
        if (mostSteps == 0) continue;
        Endings endings(map, view, pickupAngles, direction);
        std::array<std::optional<SharedWay>, Delays.size()> ways;
        for (int steps = 1; steps <= mostSteps; ++steps) {
            for (std::size_t d = 0; d < Delays.size(); ++d) {
                // A delay that ends before the hero can step anyway is the same plan as a shorter one, which ranks first.
                if (d > 0 && std::max(Delays[d], body.readyInSec) == std::max(Delays[d - 1], body.readyInSec)) continue;
                const BotPlan plan{direction, steps, Delays[d]};
                // Untouched with nothing to fetch, a plan ranks by its lane, steps, delay and near misses: one
                // behind the best on the first three cannot beat it.
                if (!std::get<0>(bestRank) && view.pickups.empty() &&
                    std::make_tuple(-endings.LaneValue(steps), steps, plan.delayInSec) >
                        std::make_tuple(std::get<5>(bestRank), std::get<6>(bestRank), std::get<7>(bestRank)))
                    continue;
                if (!ways[d]) ways[d].emplace(direction, Delays[d], mostSteps, endings, map, view, standing);
                const auto planRank = rank(plan, ways[d]->Plan(steps, bestFirstHit));
                if (planRank < bestRank) {
                    best = plan;
                    bestRank = planRank;
                    bestFirstHit = -std::get<1>(bestRank);
                }
            }
        }
    }
    return best;
}

}  // namespace app
