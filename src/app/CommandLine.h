#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/OptionSpec.h"

namespace app {

// The options after a command's name, checked against what the command accepts.
class CommandLine {
public:
    // The longest stretch of game time a command is asked to run: a day.
    static constexpr double LongestGameTimeInSec = 24 * 60 * 60;

    // Throws CommandLineError on an unknown option, a missing value or a stray argument.
    static CommandLine Parse(const std::vector<std::string>& arguments, const std::vector<OptionSpec>& accepted);

    bool Has(const std::string& name) const { return _values.count(name) > 0; }
    std::optional<std::string> Value(const std::string& name) const;
    std::string ValueOr(const std::string& name, const std::string& fallback) const;
    // Throws CommandLineError when the option is missing.
    std::string Required(const std::string& name) const;
    // Throws CommandLineError when the value is not a finite number.
    std::optional<double> Number(const std::string& name) const;
    // Throws CommandLineError when the value is not a number from min to max.
    std::optional<double> Number(const std::string& name, double min, double max) const;
    // Throws CommandLineError when the value is not a whole number of 0 or more that fits 64 bits.
    std::optional<std::uint64_t> WholeNumber(const std::string& name) const;

private:
    std::map<std::string, std::string> _values;  // a flag maps to ""
};

}  // namespace app
