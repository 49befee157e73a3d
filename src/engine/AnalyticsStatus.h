#pragma once

#include <string>

namespace engine {

// The answer of the analytics service's start-up check.
struct AnalyticsStatus {
    bool isAvailable = false;
    // What was found, for the log: "available", or why not ("cannot open ...: Permission denied").
    std::string description;
};

}  // namespace engine
