#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "app/BotView.h"
#include "engine/Vector.h"

namespace app {

// Where on the outer ring the hero would be touched, moment by moment over the
// next second and a half: every threat moved on along its line and widened by a
// margin that grows the further ahead it is guessed. Beside each touch it keeps
// the near misses, so that of two safe ways the roomier one can be told, and
// where a pickup would be caught.
//
// Filling only notes which threats come near the ring at each moment; the arcs
// they cover are worked out as the moments are looked at: one look at a moment
// works out only the threats near the slot looked at, a second one all of them.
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

    // The slot an angle in degrees falls in: the nearest one.
    static int Slot(float angle);
    // What is in `slot` at sample i, the moment (i + 1) samples from now: Hit, NearMiss and Pickup flags.
    std::uint8_t AtSlot(int sample, int slot) const;
    std::uint8_t At(int sample, float angle) const { return AtSlot(sample, Slot(angle)); }
    bool IsHit(int sample, float angle) const { return At(sample, angle) & Hit; }

private:
    static constexpr int WordBits = 64;
    static constexpr int Words = (Slots + WordBits - 1) / WordBits;
    static constexpr int HitIndex = 0;
    static constexpr int NearMissIndex = 1;
    static constexpr int PickupIndex = 2;
    // One sample's slots as a bit set per flag.
    using Bits = std::array<std::uint64_t, Words>;
    using Row = std::array<Bits, 3>;

    // The slots a threat covers at one moment.
    struct Arcs {
        Bits nearMiss{}, hit{};
    };
    // A threat within a near miss of the ring at one moment (standing still: at every
    // moment it counts), and where its arcs are once worked out.
    struct NearRing {
        engine::Vec2 at;
        float r = 0;
        float reach = 0;      // how near it touches
        float nearReach = 0;  // how near it is a near miss
        int arcs = -1;        // into _arcs; -1 until worked out
    };
    // A moment's threats near the ring, as indices into _nearRing.
    struct Mention {
        int sample;
        int index;
    };

    // The slots within `halfWidth` degrees of `angle`.
    static Bits Arc(float angle, float halfWidth);
    // Sets slots [first, first + count) of one flag's bits, count within a turn.
    static void SetRun(Bits& bits, int first, int count);
    void Add(const BotThreat& threat, const BotView& view);
    void AddPickup(const BotThreat& pickup, const BotView& view);
    // Its arcs, worked out when first asked for.
    const Arcs& Work(NearRing& near) const;
    // Whether the threat surely covers no arc reaching `slot`, without working its arcs out.
    bool SurelyMisses(const NearRing& near, int slot) const;
    // Works out every threat of a moment into its row.
    void Complete(int sample) const;

    float _ringRadius = 0;
    // Each slot's middle on the ring, for _ringRadius.
    std::array<engine::Vec2, Slots> _slotPoints{};
    float _slotPointsRadius = -1;
    std::vector<Mention> _mentions;
    // The mentions by sample: those of sample i are _nearBySample[_firstOfSample[i], _firstOfSample[i + 1]).
    std::vector<int> _nearBySample;
    std::array<int, Samples + 1> _firstOfSample{};
    // Filled at once: the pickups. Worked out as looked at: the touches and near misses.
    mutable std::array<Row, Samples> _rows{};
    mutable std::vector<NearRing> _nearRing;
    mutable std::vector<Arcs> _arcs;
    // How often each moment was looked at; once it is complete, its row holds everything.
    mutable std::array<std::uint8_t, Samples> _looks{};
};

}  // namespace app
