#pragma once

#include <cstddef>
#include <vector>

#include "app/BotView.h"

namespace app {

// Bullets that follow one another round the ring, a sweep of shots or flames or
// the arm of a spiral: a player who has seen two come a few degrees apart a
// moment apart expects the next ones, as far round and as soon after, until one
// fails to come.
class BotSweeps {
public:
    // A bullet taken in, as it was when first seen at `at` (game seconds); its
    // `fromInSec` and `untilInSec` count from then. `angle` is where it aims (its
    // target, or where it stands), in degrees.
    void Saw(double at, const BotThreat& bullet, float angle);
    // The bullets still to come of every sweep under way whose latest bullet was
    // seen at least `reactionInSec` ago, as threats from `now`.
    void Expect(double now, double reactionInSec, std::vector<BotThreat>& threats) const;
    // Forgets bullets seen too long ago to start a sweep.
    void Forget(double now);

private:
    struct Seen {
        double at;
        BotThreat bullet;
        float angle;
    };

    // The one seen just before _seen[next] in the same sweep, if any.
    const Seen* Before(std::size_t next) const;
    // Whether one seen by `noticedBy` follows _seen[seen] in its sweep.
    bool HasNext(std::size_t seen, double noticedBy) const;

    std::vector<Seen> _seen;  // oldest first
};

}  // namespace app
