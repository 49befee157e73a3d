/*
 * Snaps frame times to steps a tenth of a millisecond apart; both functions build steps with At,
 * so OffsetOf can demand exact equality.
 */
#include "engine/StepGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {

std::optional<int> StepGrid::OffsetOf(float step) const {
    const float offset = std::round((step - _nominal) / Tenth);
    // Tested before the cast, since converting NaN or an out-of-range float to int is undefined.
    if (!std::isfinite(offset) || std::abs(offset) > WideReach) return std::nullopt;
    const int k = static_cast<int>(offset);
    if (At(k) != step) return std::nullopt;
    return k;
}

float StepGrid::Round(double seconds, double& carry) const {
    const double owed = seconds + carry;
    const double offset = std::round((owed - _nominal) / Tenth);
    float step;
    if (std::isfinite(offset) && std::abs(offset) <= WideReach && At(static_cast<int>(offset)) >= 0)
        step = At(static_cast<int>(offset));
    else
        step = std::max(0.0f, static_cast<float>(owed));
    // A non-finite time clears the carry, which would otherwise spoil later steps.
    carry = std::isfinite(owed) ? owed - step : 0;
    return step;
}

}  // namespace engine
