#pragma once

#include <stdexcept>

namespace app {

// A wrong command line; its message says what to fix.
class CommandLineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace app
