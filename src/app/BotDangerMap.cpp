#include "app/BotDangerMap.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

namespace app {

namespace {

template <std::size_t Words>
void Merge(std::array<std::uint64_t, Words>& bits, const std::array<std::uint64_t, Words>& more) {
    for (std::size_t word = 0; word < Words; ++word) bits[word] |= more[word];
}

constexpr float DegreesPerRadian = 57.2957795f;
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
    if (!view.hasPlayer) return;
    for (const BotThreat& threat : view.threats) Add(threat, view);
    for (const BotThreat& pickup : view.pickups) AddPickup(pickup, view);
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
    // What stands still gives the same arcs at every sample: they are worked out once.
    struct Arcs {
        Bits nearMiss, hit;
    };
    std::optional<Arcs> arcs;
    for (int i = 0; i < Samples; ++i) {
        const float t = (i + 1) * SampleInSec;
        if (t > threat.untilInSec) break;
        if (t < threat.fromInSec || t < view.body.immortalForInSec) continue;
        if (!arcs || !isStill) {
            const engine::Vec2 at = threat.At(t);
            const float r = at.Length();
            // What stands still is where it is however far ahead; only a motion's guess grows.
            const float reach = view.body.radius + threat.radius + MarginAtOnce + (isStill ? 0 : MarginPerSec * t);
            const float nearArc = HalfArc(r, view.ringRadius, reach + NearMissWidth);
            if (nearArc < 0) {
                if (leaves && r > view.ringRadius + widest) break;
                if (isStill) return;
                continue;
            }
            const float angle = std::atan2(at.y, at.x) * DegreesPerRadian;
            const float hitArc = HalfArc(r, view.ringRadius, reach);
            arcs = Arcs{Arc(angle, nearArc), hitArc >= 0 ? Arc(angle, hitArc) : Bits{}};
        }
        Merge(_rows[i][NearMissIndex], arcs->nearMiss);
        Merge(_rows[i][HitIndex], arcs->hit);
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
