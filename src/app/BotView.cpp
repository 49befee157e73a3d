#include "app/BotView.h"

namespace app {

engine::Vec2 BotThreat::At(float t) const {
    if (!turns) return position + velocity * t;
    const float r = position.Length();
    if (r <= 0) return position;
    return engine::Rotate(position * ((r + radialSpeed * t) / r), degreesPerSec * t);
}

}  // namespace app
