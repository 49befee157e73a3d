#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/OptionSpec.h"

namespace app {

// One thing the program can do, chosen by the first argument.
struct Command {
    std::string name;  // empty for the one run without a command name
    std::string summary;
    std::vector<OptionSpec> options;
    // Returns the process's exit code.
    std::function<int(const CommandLine&)> run;
    // Words after the name, before any option, read in turn as the values of these options.
    std::vector<std::string> operands = {};
};

}  // namespace app
