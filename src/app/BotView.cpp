/*
 * Predicts where a threat will be and rates what a shot from an outer cell would meet first.
 */
#include "app/BotView.h"

#include <algorithm>
#include <cmath>

namespace app {

engine::Vec2 BotThreat::At(float t) const {
    t = std::min(t, stopsInSec);
    if (!turns) return position + velocity * t;
    const float r = position.Length();
    // At the centre there is no direction to move out along, and r divides below.
    if (r <= 0) return position;
    return engine::Rotate(position * ((r + radialSpeed * t) / r), degreesPerSec * t);
}

int BotView::LaneValue(int angle) const {
    const engine::Vec2 lane = engine::Rotate({1, 0}, static_cast<float>(angle));
    for (const BotThreat& target : targets) {
        const float along = target.position.Dot(lane);
        // The lane has length 1, so this cross product is the distance from its line.
        const float across = std::fabs(lane.x * target.position.y - lane.y * target.position.x);
        if (along > 0 && along < ringRadius && across <= target.radius + shotRadius) return 2;
    }
    return walled[CellIndex(angle)] ? 0 : 1;
}

}  // namespace app
