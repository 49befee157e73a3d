#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "app/BotView.h"
#include "engine/Vector.h"

namespace app {

// Some of the danger map's samples, as bits: the first 64 in `low`.
struct BotSamples {
    std::uint64_t low = 0;
    std::uint64_t high = 0;

    void Add(int sample) { (sample < 64 ? low : high) |= std::uint64_t{1} << (sample % 64); }
    // Samples [first, end), end at most 128.
    static BotSamples Range(int first, int end) { return BotSamples{~std::uint64_t{0}, ~std::uint64_t{0}}.From(first).Before(end); }
    bool Has(int sample) const { return ((sample < 64 ? low : high) >> (sample % 64)) & 1; }
    BotSamples& operator|=(BotSamples more) {
        low |= more.low;
        high |= more.high;
        return *this;
    }
    // Those from `sample` on, and those before it.
    BotSamples From(int sample) const {
        if (sample >= 64) return {0, sample >= 128 ? 0 : high >> (sample - 64) << (sample - 64)};
        return {low >> sample << sample, high};
    }
    BotSamples Before(int sample) const { return {low & ~From(sample).low, high & ~From(sample).high}; }
    int Count() const { return std::popcount(low) + std::popcount(high); }
    // The first, or `none` when empty.
    int First(int none) const {
        if (low) return std::countr_zero(low);
        return high ? 64 + std::countr_zero(high) : none;
    }
};

// Where on the outer ring the hero would be touched, moment by moment over the
// next second and a half: every threat moved on along its line and widened by a
// margin that grows the further ahead it is guessed. Beside each touch it keeps
// the near misses, so that of two safe ways the roomier one can be told, and
// where a pickup would be caught.
//
// It is kept slot by slot, each slot's moments as bits. What stands still covers
// the same slots at every moment and is marked while filling, as pickups are. Of
// what moves, filling only notes where it comes near the ring; the arcs it covers
// are worked out as the map is looked at, only for the threats near the slot
// looked at.
class BotDangerMap {
public:
    static constexpr float SampleInSec = 1.0f / 60;
    static constexpr int Samples = 90;
    static constexpr float SlotDegrees = 2.5f;
    static constexpr int Slots = static_cast<int>(360 / SlotDegrees);

    // Fills the map from what the bot sees; a touch while the hero blinks after a hit does not count.
    void Fill(const BotView& view);

    static constexpr std::uint8_t Hit = 1;
    static constexpr std::uint8_t NearMiss = 2;
    static constexpr std::uint8_t Pickup = 4;

    // What one slot holds, sample by sample.
    struct Column {
        BotSamples hit, nearMiss, pickup;
    };

    // The slot an angle in degrees falls in: the nearest one. Whole turns added first keep
    // the value positive, so truncation rounds down.
    static int Slot(float angle) {
        constexpr float Turns = 8 * Slots;
        return static_cast<int>(angle * (1 / SlotDegrees) + (Turns + 0.5f)) % Slots;
    }
    // What is in `slot` at sample i, the moment (i + 1) samples from now: Hit, NearMiss and Pickup flags.
    std::uint8_t AtSlot(int sample, int slot) const;
    std::uint8_t At(int sample, float angle) const { return AtSlot(sample, Slot(angle)); }
    bool IsHit(int sample, float angle) const { return At(sample, angle) & Hit; }
    // What `slot` holds at every sample: the same as AtSlot for each, at once.
    Column AtSlotAlways(int slot) const;

private:
    // The slots of one arc: `count` of them from `first` on, round the ring.
    struct Run {
        int first = 0;
        int count = 0;
        bool Holds(int slot) const { return (slot - first + Slots) % Slots < count; }
    };
    // The slots a threat covers at one moment.
    struct Arcs {
        Run nearMiss, hit;
    };
    // A moving threat within a near miss of the ring at one sample, and where its arcs are once worked out.
    struct NearRing {
        engine::Vec2 at;
        float r = 0;
        float reach = 0;      // how near it touches
        float nearReach = 0;  // how near it is a near miss
        int sample = 0;
        int arcs = -1;  // into _arcs; -1 until worked out
    };

    // The slots within `halfWidth` degrees of `angle`.
    static Run Arc(float angle, float halfWidth);
    // Adds `samples` to one flag of every slot of `run`.
    void Mark(BotSamples Column::*flag, Run run, BotSamples samples);
    Arcs ArcsOf(const NearRing& near) const;
    // The same as ArcsOf, for a still threat.
    Arcs StillArcsOf(const NearRing& near);
    void Add(const BotThreat& threat, const BotView& view);
    void AddStill(const BotThreat& threat, const BotView& view, float widest);
    void AddPickup(const BotThreat& pickup, const BotView& view);
    // Its arcs, worked out when first asked for.
    const Arcs& Work(NearRing& near) const;
    // Whether the threat surely covers no arc reaching `slot`, without working its arcs out.
    bool SurelyMisses(const NearRing& near, int slot) const;
    // How far from a threat near the ring a slot's middle may be and still be marked, with room to spare.
    float Beyond(const NearRing& near) const;
    void SortBySample() const;

    float _ringRadius = 0;
    // Each slot's middle on the ring, for _ringRadius.
    std::array<engine::Vec2, Slots> _slotPoints{};
    float _slotPointsRadius = -1;
    // Still threats and pickups, marked while filling; the slots marked are cleared by the next fill.
    std::array<Column, Slots> _marked{};
    std::array<bool, Slots> _isMarked{};
    std::vector<int> _markedSlots;
    // The moving threats near the ring at each sample, in the order they were noted.
    mutable std::vector<NearRing> _nearRing;
    mutable std::vector<Arcs> _arcs;
    // The same by sample, sorted when first needed: those of sample i are
    // _nearRing[_bySample[k]] for k in [_firstOfSample[i], _firstOfSample[i + 1]).
    mutable bool _isSorted = false;
    mutable std::vector<int> _bySample;
    mutable std::array<int, Samples + 1> _firstOfSample{};
    // One moving threat's samples near the ring, _nearRing[first, end), within a box:
    // a slot further than `beyond` from the box is surely missed by all of them.
    struct Track {
        engine::Vec2 low, high;
        float beyond = 0;
        int first = 0;
        int end = 0;
    };
    std::vector<Track> _tracks;
    // The still threats' arcs of this fill and of the one before: what still stands where it stood is not worked out again.
    struct StillArcs {
        NearRing near;
        Arcs arcs;
    };
    std::vector<StillArcs> _stillArcs, _stillArcsBefore;
};

}  // namespace app
