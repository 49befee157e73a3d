#pragma once

#include <functional>
#include <vector>

#include "engine/Vector.h"
#include "tween/TweenCore.h"

namespace tween::detail {

// Moves a point along straight segments from where it stands through the given
// points, at constant speed over the whole path: the ease spreads distance, not segments.
class PathTween final : public TweenCore {
public:
    PathTween(std::function<engine::Vec3()> getter, std::function<void(engine::Vec3)> setter,
              std::vector<engine::Vec3> points, float duration);

protected:
    void Capture() override;
    void Render(std::int64_t loop, double eased) override;

private:
    std::function<engine::Vec3()> _getter;
    std::function<void(engine::Vec3)> _setter;
    std::vector<engine::Vec3> _points;  // the start first, once captured
    std::vector<float> _distances;      // along the path up to each point
};

}  // namespace tween::detail
