#pragma once

#include <cstddef>
#include <vector>

namespace app {

// The processor time of every frame of a run, for its median and its worst percent.
class FrameTimeStats {
public:
    void Add(double seconds) { _samples.push_back(seconds); }
    std::size_t Count() const { return _samples.size(); }

    // The smallest sample that at least `fraction` of all samples do not exceed; 0 without samples.
    double Percentile(double fraction) const;
    double Median() const { return Percentile(0.5); }

private:
    std::vector<double> _samples;
};

}  // namespace app
