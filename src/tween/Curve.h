#pragma once

#include <initializer_list>
#include <vector>

namespace tween {

// An authored curve: key frames joined by cubic Hermite segments, flat beyond
// the first and last key. As an ease it maps the time fraction 0..1 to a fraction
// of the way, so a curve can bounce, pause or overshoot as its author drew it.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;   // slope arriving at the key
        float outTangent = 0;  // slope leaving it
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : Curve(std::vector<Key>(keys)) {}
    explicit Curve(std::vector<Key> keys);

    // 0 for a curve without keys.
    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return _keys; }

private:
    std::vector<Key> _keys;  // by time
};

}  // namespace tween
