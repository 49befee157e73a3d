#pragma once

#include <functional>
#include <string>
#include <vector>

namespace app {

// Runs work side by side in child processes, at most `jobs` at a time. Each child is
// forked from this process and calls its function there, so no program is loaded anew
// for it and each starts from this process as it stands: nothing one run changes
// reaches another.
class ParallelRuns {
public:
    struct Result {
        std::string output;  // what it wrote to its standard output and standard error, as it came
        int exitCode = -1;   // -1 when it could not be started or did not exit by itself
    };

    // A run returns its exit code; one that throws ends with 1, its message on the standard error.
    using Run = std::function<int()>;

    // Results come in the runs' order.
    static std::vector<Result> RunAll(const std::vector<Run>& runs, int jobs);
};

}  // namespace app
