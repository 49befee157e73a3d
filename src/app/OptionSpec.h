#pragma once

#include <string>

namespace app {

// An option a command accepts: `--name VALUE`, or `--name` alone for a flag.
struct OptionSpec {
    std::string name;
    bool takesValue = true;
    std::string help;
};

}  // namespace app
