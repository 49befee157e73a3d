#pragma once

#include <string>
#include <vector>

namespace app {

// Runs programs side by side as child processes, at most `jobs` at a time.
class ParallelRuns {
public:
    struct Result {
        std::string output;  // what it wrote to its standard output and standard error, as it came
        int exitCode = -1;   // -1 when it could not be started or did not exit by itself
    };

    // Each command is the program's path and its arguments. Results come in the commands' order.
    static std::vector<Result> Run(const std::vector<std::vector<std::string>>& commands, int jobs);
};

}  // namespace app
