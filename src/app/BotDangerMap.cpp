#include "app/BotDangerMap.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace app {

namespace {

template <std::size_t Words>
void Merge(std::array<std::uint64_t, Words>& bits, const std::array<std::uint64_t, Words>& more) {
    for (std::size_t word = 0; word < Words; ++word) bits[word] |= more[word];
}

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

}  // namespace

int BotDangerMap::Slot(float angle) {
    // Rounded to the nearest slot; whole turns added first keep the value positive, so truncation rounds down.
    constexpr float Turns = 8 * Slots;
    const int slot = static_cast<int>(angle * (1 / SlotDegrees) + (Turns + 0.5f)) % Slots;
    return slot;
}

void BotDangerMap::Fill(const BotView& view) {
    _rows = {};
    _looks = {};
    _mentions.clear();
    _nearRing.clear();
    _arcs.clear();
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
    // The mentions sorted by sample, in the order they were made.
    _firstOfSample.fill(0);
    for (const Mention& mention : _mentions) ++_firstOfSample[mention.sample + 1];
    for (int i = 0; i < Samples; ++i) _firstOfSample[i + 1] += _firstOfSample[i];
    std::array<int, Samples> filled{};
    _nearBySample.resize(_mentions.size());
    for (const Mention& mention : _mentions)
        _nearBySample[_firstOfSample[mention.sample] + filled[mention.sample]++] = mention.index;
}

std::uint8_t BotDangerMap::AtSlot(int sample, int slot) const {
    const int word = slot / WordBits;
    const int bit = slot % WordBits;
    auto flag = [&](const Bits& bits, std::uint8_t value) {
        return static_cast<std::uint8_t>(((bits[word] >> bit) & 1) ? value : 0);
    };
    const Row& row = _rows[sample];
    std::uint8_t at = flag(row[PickupIndex], Pickup);
    // A moment looked at once more is worth working out whole.
    if (_looks[sample] < 2 && ++_looks[sample] == 2) Complete(sample);
    if (_looks[sample] == 2) return at | flag(row[HitIndex], Hit) | flag(row[NearMissIndex], NearMiss);
    for (int k = _firstOfSample[sample]; k < _firstOfSample[sample + 1]; ++k) {
        NearRing& near = _nearRing[_nearBySample[k]];
        if (near.arcs < 0 && SurelyMisses(near, slot)) continue;
        const Arcs& arcs = Work(near);
        at |= flag(arcs.hit, Hit) | flag(arcs.nearMiss, NearMiss);
    }
    return at;
}

void BotDangerMap::Complete(int sample) const {
    Row& row = _rows[sample];
    for (int k = _firstOfSample[sample]; k < _firstOfSample[sample + 1]; ++k) {
        NearRing& near = _nearRing[_nearBySample[k]];
        const Arcs& arcs = Work(near);
        Merge(row[NearMissIndex], arcs.nearMiss);
        Merge(row[HitIndex], arcs.hit);
    }
}

const BotDangerMap::Arcs& BotDangerMap::Work(NearRing& near) const {
    if (near.arcs >= 0) return _arcs[near.arcs];
    near.arcs = static_cast<int>(_arcs.size());
    Arcs& arcs = _arcs.emplace_back();
    const float angle = std::atan2(near.at.y, near.at.x) * DegreesPerRadian;
    arcs.nearMiss = Arc(angle, HalfArc(near.r, _ringRadius, near.nearReach));
    const float hitArc = HalfArc(near.r, _ringRadius, near.reach);
    if (hitArc >= 0) arcs.hit = Arc(angle, hitArc);
    return arcs;
}

bool BotDangerMap::SurelyMisses(const NearRing& near, int slot) const {
    // A slot is marked when a point of the ring within half a slot of its middle is
    // within reach; beyond this from the middle no such point can be, with room to spare.
    constexpr float HalfSlotAndMoreInRadians = 1.5f / DegreesPerRadian;
    constexpr float Spare = 0.01f;
    const float beyond = near.nearReach + _ringRadius * HalfSlotAndMoreInRadians + Spare;
    const engine::Vec2 apart = _slotPoints[slot] - near.at;
    return apart.Dot(apart) > beyond * beyond;
}

void BotDangerMap::AddPickup(const BotThreat& pickup, const BotView& view) {
    for (int i = 0; i < Samples; ++i) {
        const engine::Vec2 at = pickup.At((i + 1) * SampleInSec);
        const float arc = HalfArc(at.Length(), view.ringRadius, view.body.radius + pickup.radius);
        if (arc >= 0) Merge(_rows[i][PickupIndex], Arc(std::atan2(at.y, at.x) * DegreesPerRadian, arc));
    }
}

void BotDangerMap::Add(const BotThreat& threat, const BotView& view) {
    // Beyond this from the ring nothing is marked, however far ahead.
    const float widest = view.body.radius + threat.radius + MarginAtOnce + MarginPerSec * Samples * SampleInSec +
                         NearMissWidth;
    const bool isStill = !threat.turns && threat.velocity == engine::Vec2{};
    if (isStill && std::fabs(threat.position.Length() - view.ringRadius) > widest) return;
    // Outside the ring and moving away from the centre, it only gets further.
    const bool leaves = threat.turns ? threat.radialSpeed >= 0 : threat.position.Dot(threat.velocity) >= 0;
    // What stands still is the same at every sample: it is noted once.
    int still = -1;
    for (int i = 0; i < Samples; ++i) {
        const float t = (i + 1) * SampleInSec;
        if (t > threat.untilInSec) break;
        if (t < threat.fromInSec || t < view.body.immortalForInSec) continue;
        if (still >= 0) {
            _mentions.push_back({i, still});
            continue;
        }
        const engine::Vec2 at = threat.At(t);
        const float r = at.Length();
        // What stands still is where it is however far ahead; only a motion's guess grows.
        const float reach = view.body.radius + threat.radius + MarginAtOnce + (isStill ? 0 : MarginPerSec * t);
        const float nearReach = reach + NearMissWidth;
        if (std::fabs(r - view.ringRadius) > nearReach) {
            if (leaves && r > view.ringRadius + widest) break;
            if (isStill) return;
            continue;
        }
        const int index = static_cast<int>(_nearRing.size());
        _nearRing.push_back({.at = at, .r = r, .reach = reach, .nearReach = nearReach});
        if (isStill) still = index;
        _mentions.push_back({i, index});
    }
}

BotDangerMap::Bits BotDangerMap::Arc(float angle, float halfWidth) {
    Bits bits{};
    if (halfWidth >= 180) {
        SetRun(bits, 0, Slots);
        return bits;
    }
    // Every slot that an angle within the arc rounds to.
    const int first = static_cast<int>(std::ceil((angle - halfWidth) / SlotDegrees - 0.5f));
    const int last = static_cast<int>(std::floor((angle + halfWidth) / SlotDegrees + 0.5f));
    const int count = std::min(last - first + 1, Slots);
    if (count <= 0) return bits;
    // The arc as one run of slots, or two where it wraps past the last.
    const int start = ((first % Slots) + Slots) % Slots;
    const int beforeWrap = std::min(count, Slots - start);
    SetRun(bits, start, beforeWrap);
    if (count > beforeWrap) SetRun(bits, 0, count - beforeWrap);
    return bits;
}

void BotDangerMap::SetRun(Bits& bits, int first, int count) {
    const int end = first + count;
    for (int word = first / WordBits; word * WordBits < end; ++word) {
        const int from = std::max(first - word * WordBits, 0);
        const int to = std::min(end - word * WordBits, WordBits);
        const std::uint64_t upTo = to == WordBits ? ~std::uint64_t{0} : (std::uint64_t{1} << to) - 1;
        bits[word] |= upTo & ~((std::uint64_t{1} << from) - 1);
    }
}

}  // namespace app
