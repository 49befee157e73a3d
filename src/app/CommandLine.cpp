/*
 * Turns a command's arguments into a map of option names and their text, refusing what the command
 * does not list. Parse checks names, duplicates and missing values in one pass; whether the text
 * is a number is decided only when a getter asks for it. The getters read through Value, so an
 * absent option stays apart from a bad value: the first gives nullopt, a fallback or an error, the
 * second throws.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/CommandLineError.h"

namespace app {

CommandLine CommandLine::Parse(const std::vector<std::string>& arguments, const std::vector<OptionSpec>& accepted) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Searching backwards from position 0 can match only there, so this is a prefix test.
        if (argument.rfind("--", 0) != 0) throw CommandLineError("unexpected argument \"" + argument + "\"");
        std::string name = argument.substr(2);
        auto option = std::find_if(accepted.begin(), accepted.end(), [&](const OptionSpec& o) { return o.name == name; });
        if (option == accepted.end()) {
            std::string known;
            for (const OptionSpec& o : accepted) known += (known.empty() ? "" : ", ") + ("--" + o.name);
            throw CommandLineError("unknown option " + argument +
                                   (known.empty() ? "; it takes no options" : "; its options are " + known));
        }
        // Checked before storing, since the assignments below would replace the first value
        // unnoticed.
        if (line.Has(name)) throw CommandLineError("option " + argument + " given twice");
        if (!option->takesValue) {
            line._values[name] = "";
            continue;
        }
        if (i + 1 >= arguments.size()) throw CommandLineError("option " + argument + " needs a value");
        // The next argument is taken whatever it looks like, so -0.5 works as a value, and the
        // increment keeps the loop from reading it as an option.
        line._values[name] = arguments[++i];
    }
    return line;
}

std::optional<std::string> CommandLine::Value(const std::string& name) const {
    auto found = _values.find(name);
    if (found == _values.end()) return std::nullopt;
    return found->second;
}

std::string CommandLine::ValueOr(const std::string& name, const std::string& fallback) const {
    return Value(name).value_or(fallback);
}

std::string CommandLine::Required(const std::string& name) const {
    auto value = Value(name);
    if (!value) throw CommandLineError("option --" + name + " is required");
    return *value;
}

namespace {

// Decimal numbers only, as a person writes them: 12, -0.5, 1e3; no hexadecimal, no inf or nan.
bool ReadFiniteNumber(const std::string& text, double& number) {
    // strtod alone would also take leading blanks, 0x10 and inf, so the characters are checked
    // first.
    if (text.empty() || text.find_first_not_of("0123456789+-.eE") != std::string::npos) return false;
    char* end = nullptr;
    number = std::strtod(text.c_str(), &end);
    // 1-2 passes the character check, but strtod stops at the minus; 1e999 reads as infinity and
    // fails the second test.
    return *end == '\0' && std::isfinite(number);
}

}  // namespace

std::optional<double> CommandLine::Number(const std::string& name) const {
    auto value = Value(name);
    if (!value) return std::nullopt;
    double number = 0;
    if (!ReadFiniteNumber(*value, number))
        throw CommandLineError("option --" + name + " needs a number, not \"" + *value + "\"");
    return number;
}

std::optional<double> CommandLine::Number(const std::string& name, double min, double max) const {
    auto value = Value(name);
    if (!value) return std::nullopt;
    double number = 0;
    if (!ReadFiniteNumber(*value, number) || !(number >= min && number <= max)) {
        char range[64];
        std::snprintf(range, sizeof range, "%g to %g", min, max);
        throw CommandLineError("option --" + name + " needs a number from " + range + ", not \"" + *value + "\"");
    }
    return number;
}

std::optional<std::uint64_t> CommandLine::WholeNumber(const std::string& name) const {
    auto value = Value(name);
    if (!value) return std::nullopt;
    std::uint64_t number = 0;
    const char* begin = value->data();
    const char* end = begin + value->size();
    auto read = std::from_chars(begin, end, number);
    // from_chars takes no sign for an unsigned type, so -1 and +1 fail; 12x leaves the end
    // unreached, and 18446744073709551616 sets an out-of-range error.
    if (value->empty() || read.ec != std::errc() || read.ptr != end)
        throw CommandLineError("option --" + name + " needs a whole number of 0 or more, not \"" + *value + "\"");
    return number;
}

}  // namespace app
