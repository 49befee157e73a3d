#include "app/BotDangerMap.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>

namespace app {

namespace {

using engine::DegreesPerRadian;
// A touch is guessed wider the further ahead it lies: what is sampled once a
// frame is off by part of a frame, and a bullet that speeds up or turns is ahead
// of its straight line.
constexpr float MarginAtOnce = 0.06f;
constexpr float MarginPerSec = 0.3f;
// Closer than this beyond a touch is a near miss.
constexpr float NearMissWidth = 0.35f;

// The half-angle of the ring's arc within `reach` of a point at distance `r` from the centre.
float HalfArc(float r, float ringRadius, float reach) {
    if (std::fabs(r - ringRadius) > reach) return -1;
    if (r < 1e-4f) return 180;
    const float cosine = (r * r + ringRadius * ringRadius - reach * reach) / (2 * r * ringRadius);
    return std::acos(std::clamp(cosine, -1.0f, 1.0f)) * DegreesPerRadian;
}

// Whether a point whose distance from the centre squared is `square` is surely more than
// `nearReach` from the ring, and surely not beyond `gone` from the centre (none when
// negative): told without the root, with room to spare for the rounding of one.
bool IsSurelyFar(float square, float ringRadius, float nearReach, float gone) {
    constexpr float Spare = 1e-4f;
    const float outside = (ringRadius + nearReach) * (1 + Spare);
    const float inside = (ringRadius - nearReach) * (1 - Spare);
    if (inside > 0 && square < inside * inside) return true;
    if (square <= outside * outside) return false;
    const float notGone = gone * (1 - Spare);
    return gone < 0 || square < notGone * notGone;
}

}  // namespace

void BotDangerMap::Fill(const BotView& view) {
    for (int slot : _markedSlots) {
        _marked[slot] = {};
        _isMarked[slot] = false;
    }
    _markedSlots.clear();
    _nearRing.clear();
    _tracks.clear();
    _arcs.clear();
    std::swap(_stillArcs, _stillArcsBefore);
    _stillArcs.clear();
    if (_ringRadius != view.ringRadius) _stillArcsBefore.clear();
    _ringRadius = view.ringRadius;
    if (view.hasPlayer) {
        if (_slotPointsRadius != _ringRadius) {
            for (int slot = 0; slot < Slots; ++slot)
                _slotPoints[slot] = engine::Rotate({_ringRadius, 0}, static_cast<float>(slot) * SlotDegrees);
            _slotPointsRadius = _ringRadius;
        }
        for (const BotThreat& threat : view.threats) Add(threat, view);
        for (const BotThreat& pickup : view.pickups) AddPickup(pickup, view);
    }
    _isSorted = false;
}

void BotDangerMap::SortBySample() const {
    _firstOfSample.fill(0);
    for (const NearRing& near : _nearRing) ++_firstOfSample[near.sample + 1];
    for (int i = 0; i < Samples; ++i) _firstOfSample[i + 1] += _firstOfSample[i];
    std::array<int, Samples> filled{};
    _bySample.resize(_nearRing.size());
    for (std::size_t k = 0; k < _nearRing.size(); ++k) {
        const int sample = _nearRing[k].sample;
        _bySample[_firstOfSample[sample] + filled[sample]++] = static_cast<int>(k);
    }
    _isSorted = true;
}

std::uint8_t BotDangerMap::AtSlot(int sample, int slot) const {
    std::uint8_t at = 0;
    if (_isMarked[slot]) {
        const Column& marked = _marked[slot];
        if (marked.hit.Has(sample)) at |= Hit;
        if (marked.nearMiss.Has(sample)) at |= NearMiss;
        if (marked.pickup.Has(sample)) at |= Pickup;
    }
    if (!_isSorted) SortBySample();
    for (int k = _firstOfSample[sample]; k < _firstOfSample[sample + 1]; ++k) {
        NearRing& near = _nearRing[_bySample[k]];
        if (near.arcs < 0 && SurelyMisses(near, slot)) continue;
        const Arcs& arcs = Work(near);
        if (arcs.hit.Holds(slot)) at |= Hit;
        if (arcs.nearMiss.Holds(slot)) at |= NearMiss;
    }
    return at;
}

BotDangerMap::Column BotDangerMap::AtSlotAlways(int slot) const {
    Column column = _isMarked[slot] ? _marked[slot] : Column{};
    const engine::Vec2 point = _slotPoints[slot];
    for (const Track& track : _tracks) {
        const engine::Vec2 outside{std::max({track.low.x - point.x, 0.0f, point.x - track.high.x}),
                                   std::max({track.low.y - point.y, 0.0f, point.y - track.high.y})};
        if (outside.Dot(outside) > track.beyond * track.beyond) continue;
        for (int k = track.first; k < track.end; ++k) {
            NearRing& near = _nearRing[k];
            if (near.arcs < 0 && SurelyMisses(near, slot)) continue;
            const Arcs& arcs = Work(near);
            if (arcs.hit.Holds(slot)) column.hit.Add(near.sample);
            if (arcs.nearMiss.Holds(slot)) column.nearMiss.Add(near.sample);
        }
    }
    return column;
}

BotDangerMap::Arcs BotDangerMap::ArcsOf(const NearRing& near) const {
    Arcs arcs;
    const float angle = std::atan2(near.at.y, near.at.x) * DegreesPerRadian;
    arcs.nearMiss = Arc(angle, HalfArc(near.r, _ringRadius, near.nearReach));
    const float hitArc = HalfArc(near.r, _ringRadius, near.reach);
    if (hitArc >= 0) arcs.hit = Arc(angle, hitArc);
    return arcs;
}

BotDangerMap::Arcs BotDangerMap::StillArcsOf(const NearRing& near) {
    // The very same numbers, bit for bit (a -0 turns an angle half a turn from a +0).
    auto bits = [](const NearRing& n) {
        return std::array{std::bit_cast<std::uint32_t>(n.at.x), std::bit_cast<std::uint32_t>(n.at.y),
                          std::bit_cast<std::uint32_t>(n.r), std::bit_cast<std::uint32_t>(n.reach),
                          std::bit_cast<std::uint32_t>(n.nearReach)};
    };
    auto same = [&](const StillArcs& still) { return bits(still.near) == bits(near); };
    auto before = std::find_if(_stillArcsBefore.begin(), _stillArcsBefore.end(), same);
    const Arcs arcs = before != _stillArcsBefore.end() ? before->arcs : ArcsOf(near);
    _stillArcs.push_back({near, arcs});
    return arcs;
}

const BotDangerMap::Arcs& BotDangerMap::Work(NearRing& near) const {
    if (near.arcs >= 0) return _arcs[near.arcs];
    near.arcs = static_cast<int>(_arcs.size());
    return _arcs.emplace_back(ArcsOf(near));
}

float BotDangerMap::Beyond(const NearRing& near) const {
    // A slot is marked when a point of the ring within half a slot of its middle is
    // within reach; beyond this from the middle no such point can be, with room to spare.
    constexpr float HalfSlotAndMoreInRadians = 1.5f / DegreesPerRadian;
    constexpr float Spare = 0.01f;
    return near.nearReach + _ringRadius * HalfSlotAndMoreInRadians + Spare;
}

bool BotDangerMap::SurelyMisses(const NearRing& near, int slot) const {
    const float beyond = Beyond(near);
    const engine::Vec2 apart = _slotPoints[slot] - near.at;
    return apart.Dot(apart) > beyond * beyond;
}

void BotDangerMap::AddPickup(const BotThreat& pickup, const BotView& view) {
    // Where it stands still (from the start, or once it has stopped), the same slots are marked at every sample.
    engine::Vec2 last;
    Run run;
    BotSamples samples;
    for (int i = 0; i < Samples; ++i) {
        const engine::Vec2 at = pickup.At((i + 1) * SampleInSec);
        if (i > 0 && at == last) {
            samples.Add(i);
            continue;
        }
        Mark(&Column::pickup, run, samples);
        last = at;
        samples = {};
        samples.Add(i);
        const float arc = HalfArc(at.Length(), view.ringRadius, view.body.radius + pickup.radius);
        run = arc < 0 ? Run{} : Arc(std::atan2(at.y, at.x) * DegreesPerRadian, arc);
    }
    Mark(&Column::pickup, run, samples);
}

void BotDangerMap::Add(const BotThreat& threat, const BotView& view) {
    // Beyond this from the ring nothing is marked, however far ahead.
    const float widest = view.body.radius + threat.radius + MarginAtOnce + MarginPerSec * Samples * SampleInSec +
                         NearMissWidth;
    if (!threat.turns && threat.velocity == engine::Vec2{}) {
        AddStill(threat, view, widest);
        return;
    }
    // Where it is at every sample, all worked out in one go: along a line, a sweep the compiler can vectorise.
    std::array<float, Samples> xs, ys;
    if (threat.turns) {
        for (int i = 0; i < Samples; ++i) {
            const engine::Vec2 at = threat.At((i + 1) * SampleInSec);
            xs[i] = at.x;
            ys[i] = at.y;
        }
    } else {
        for (int i = 0; i < Samples; ++i) {
            const float t = std::min((i + 1) * SampleInSec, threat.stopsInSec);
            xs[i] = threat.position.x + threat.velocity.x * t;
            ys[i] = threat.position.y + threat.velocity.y * t;
        }
    }
    std::array<float, Samples> squares;
    for (int i = 0; i < Samples; ++i) squares[i] = xs[i] * xs[i] + ys[i] * ys[i];
    // Outside the ring and moving away from the centre, it only gets further.
    const bool leaves = threat.turns ? threat.radialSpeed >= 0 : threat.position.Dot(threat.velocity) >= 0;
    Track track;
    track.first = static_cast<int>(_nearRing.size());
    for (int i = 0; i < Samples; ++i) {
        const float t = (i + 1) * SampleInSec;
        if (t > threat.untilInSec) break;
        if (t < threat.fromInSec || t < view.body.immortalForInSec) continue;
        const float reach = view.body.radius + threat.radius + MarginAtOnce + MarginPerSec * t;
        const float nearReach = reach + NearMissWidth;
        if (IsSurelyFar(squares[i], view.ringRadius, nearReach, leaves ? view.ringRadius + widest : -1)) continue;
        const float r = std::sqrt(squares[i]);
        if (std::fabs(r - view.ringRadius) > nearReach) {
            if (leaves && r > view.ringRadius + widest) break;
            continue;
        }
        const NearRing& near = _nearRing.emplace_back(
            NearRing{.at = {xs[i], ys[i]}, .r = r, .reach = reach, .nearReach = nearReach, .sample = i});
        const bool isFirst = _nearRing.size() == static_cast<std::size_t>(track.first) + 1;
        track.low = isFirst ? near.at : engine::Vec2{std::min(track.low.x, near.at.x), std::min(track.low.y, near.at.y)};
        track.high = isFirst ? near.at : engine::Vec2{std::max(track.high.x, near.at.x), std::max(track.high.y, near.at.y)};
        track.beyond = std::max(track.beyond, Beyond(near));
    }
    track.end = static_cast<int>(_nearRing.size());
    if (track.end > track.first) _tracks.push_back(track);
    _tracks.push_back(track);
}

void BotDangerMap::AddStill(const BotThreat& threat, const BotView& view, float widest) {
    if (std::fabs(threat.position.Length() - view.ringRadius) > widest) return;
    // Where it is however far ahead, it covers the same slots at every sample it counts, from
    // the first it may hurt at to the last it lasts for: worked out at the first.
    auto time = [](int i) { return (i + 1) * SampleInSec; };
    int first = 0;
    while (first < Samples && time(first) <= threat.untilInSec &&
           (time(first) < threat.fromInSec || time(first) < view.body.immortalForInSec))
        ++first;
    if (first == Samples || time(first) > threat.untilInSec) return;
    int end = first + 1;
    while (end < Samples && time(end) <= threat.untilInSec) ++end;
    const engine::Vec2 at = threat.At(time(first));
    const float r = at.Length();
    const float reach = view.body.radius + threat.radius + MarginAtOnce;
    const float nearReach = reach + NearMissWidth;
    if (std::fabs(r - view.ringRadius) > nearReach) return;
    const BotSamples samples = BotSamples::Range(first, end);
    const Arcs arcs = StillArcsOf({.at = at, .r = r, .reach = reach, .nearReach = nearReach, .sample = first});
    Mark(&Column::hit, arcs.hit, samples);
    Mark(&Column::nearMiss, arcs.nearMiss, samples);
}

BotDangerMap::Run BotDangerMap::Arc(float angle, float halfWidth) {
    if (halfWidth >= 180) return {0, Slots};
    // Every slot that an angle within the arc rounds to.
    const int first = static_cast<int>(std::ceil((angle - halfWidth) / SlotDegrees - 0.5f));
    const int last = static_cast<int>(std::floor((angle + halfWidth) / SlotDegrees + 0.5f));
    const int count = std::min(last - first + 1, Slots);
    if (count <= 0) return {};
    return {((first % Slots) + Slots) % Slots, count};
}

void BotDangerMap::Mark(BotSamples Column::*flag, Run run, BotSamples samples) {
    for (int k = 0, slot = run.first; k < run.count; ++k, slot = slot + 1 == Slots ? 0 : slot + 1) {
        if (!_isMarked[slot]) {
            _isMarked[slot] = true;
            _markedSlots.push_back(slot);
        }
        _marked[slot].*flag |= samples;
    }
}

}  // namespace app
