#pragma once

#include "app/BotDangerMap.h"
#include "app/BotView.h"

namespace app {

// A way to spend the next moments: stand, or make some steps one way, starting
// now or a little later.
struct BotPlan {
    int direction = 0;  // -1 clockwise (the left key), +1 counter-clockwise, 0 standing
    int steps = 0;
    float delayInSec = 0;

    bool StepsNow() const { return steps > 0 && delayInSec <= 0; }
    // Where the hero is `t` seconds from now on this plan, in degrees.
    float AngleAt(const BotBody& body, float t) const;
};

// Picks what a careful player would do: of the ways that stay untouched over
// the map, the one that catches a pickup soonest (or ends nearest one), then
// the one ending where its shots hit something (a target before the boss, the
// boss before a wall), then the one with the fewest steps (standing still
// shoots), taken as soon as possible, and the roomiest of those. When every way
// is touched, the one touched last, and of those the one out of reach soonest.
class BotPlanner {
public:
    static BotPlan Choose(const BotDangerMap& map, const BotView& view);
};

}  // namespace app
