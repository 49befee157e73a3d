#pragma once

#include <array>
#include <cstdint>

#include "app/BotView.h"

namespace app {

// Where on the outer ring the hero would be touched, moment by moment over the
// next second and a half: every threat moved on along its line and widened by a
// margin that grows the further ahead it is guessed. Beside each touch it keeps
// the near misses, so that of two safe ways the roomier one can be told, and
// where a pickup would be caught.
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
    std::uint8_t AtSlot(int sample, int slot) const {
        const Row& row = _rows[sample];
        const int word = slot / WordBits;
        const int bit = slot % WordBits;
        return static_cast<std::uint8_t>(((row[HitIndex][word] >> bit) & 1) | (((row[NearMissIndex][word] >> bit) & 1) << 1) |
                                         (((row[PickupIndex][word] >> bit) & 1) << 2));
    }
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

    // The slots within `halfWidth` degrees of `angle`.
    static Bits Arc(float angle, float halfWidth);
    // Sets slots [first, first + count) of one flag's bits, count within a turn.
    static void SetRun(Bits& bits, int first, int count);
    void Add(const BotThreat& threat, const BotView& view);
    void AddPickup(const BotThreat& pickup, const BotView& view);

    std::array<Row, Samples> _rows{};
};

}  // namespace app
