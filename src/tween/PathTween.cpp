/*
 * Capture builds a table of running lengths, and Render looks up an eased distance in it, so
 * Capture has to come first.
 */
#include "tween/PathTween.h"

#include <algorithm>

namespace tween::detail {

PathTween::PathTween(std::function<engine::Vec3()> getter, std::function<void(engine::Vec3)> setter,
                     std::vector<engine::Vec3> points, float duration)
    : TweenCore(duration), _getter(std::move(getter)), _setter(std::move(setter)), _points(std::move(points)) {}

void PathTween::Capture() {
    // Goto captures once, even across restarts, so the start is not inserted twice.
    _points.insert(_points.begin(), _getter());
    _distances.assign(1, 0.0f);
    for (std::size_t i = 1; i < _points.size(); ++i)
        _distances.push_back(_distances.back() + engine::Vec3::Distance(_points[i - 1], _points[i]));
}

void PathTween::Render(std::int64_t, double eased) {
    const float length = _distances.back();
    // Overshooting eases stop at the ends here, and a path without length has no segment to divide
    // by.
    if (eased >= 1 || length <= 0) {
        _setter(_points.back());
        return;
    }
    if (eased <= 0) {
        _setter(_points.front());
        return;
    }
    const float distance = static_cast<float>(eased) * length;
    // With distances 0, 3, 7 and eased 0.5, distance is 3.5: next is 7 and the point lies 0.5 / 4
    // along the second segment.
    const auto next = std::upper_bound(_distances.begin(), _distances.end(), distance);
    const std::size_t i = next - _distances.begin();
    const float segment = _distances[i] - _distances[i - 1];
    _setter(engine::Vec3::Lerp(_points[i - 1], _points[i], (distance - _distances[i - 1]) / segment));
}

}  // namespace tween::detail
