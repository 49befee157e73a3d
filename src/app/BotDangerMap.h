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

    // What is at `angle` at sample i, the moment (i + 1) samples from now: Hit, NearMiss and Pickup flags.
    std::uint8_t At(int sample, float angle) const { return _cells[sample][Slot(angle)]; }
    bool IsHit(int sample, float angle) const { return At(sample, angle) & Hit; }

private:

    static int Slot(float angle);
    void Mark(int sample, float angle, float halfWidth, std::uint8_t flag);
    void Add(const BotThreat& threat, const BotView& view);
    void AddPickup(const BotThreat& pickup, const BotView& view);

    std::array<std::array<std::uint8_t, Slots>, Samples> _cells{};
};

}  // namespace app
