/*
 * Finds percentiles by nearest rank on a sorted copy.
 */
#include "app/FrameTimeStats.h"

#include <algorithm>
#include <cmath>

namespace app {

double FrameTimeStats::Percentile(double fraction) const {
    if (_samples.empty()) return 0;
    std::vector<double> sorted = _samples;
    std::sort(sorted.begin(), sorted.end());
    // With 4 samples, 0.5 gives rank 2, the second smallest; fraction 0 gives rank 0, raised to 1
    // below.
    auto rank = static_cast<std::size_t>(std::ceil(std::clamp(fraction, 0.0, 1.0) * sorted.size()));
    return sorted[std::max<std::size_t>(rank, 1) - 1];
}

}  // namespace app
