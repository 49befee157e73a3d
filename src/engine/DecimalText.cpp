/*
 * Converts numbers to and from text with the library's floating-point charconv where it exists,
 * else with the C functions held to the same rules.
 */
#include "engine/DecimalText.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace engine {

DecimalRead ReadDecimalWithStrtod(const char* first, const char* last, double& value) {
    const DecimalRead none{first, std::errc::invalid_argument};
    // strtod would skip these blanks and accept the plus, where from_chars finds no number.
    if (first == last || *first == '+' || *first == ' ' || (*first >= '\t' && *first <= '\r')) return none;
    // strtod reads hexadecimal after "0x"; from_chars stops at the 'x' and reads the zero.
    const char* digits = first + (*first == '-' ? 1 : 0);
    // strtod needs a terminating null, which the range may lack.
    std::string text(first, last);
    // Keeps the sign and the zero: "-0x1F" is cut to "-0", so the end lands on the 'x'.
    if (last - digits >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))
        text.resize(static_cast<std::size_t>(digits + 1 - first));
    char* end = nullptr;
    errno = 0;
    const double read = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return none;
    const char* stop = first + (end - text.c_str());
    // Also taken when strtod reports underflow; the caller's value stays untouched.
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
    value = read;
    return {stop, std::errc()};
}

DecimalRead ReadDecimal(const char* first, const char* last, double& value) {
#if defined(__cpp_lib_to_chars)
    const auto [end, error] = std::from_chars(first, last, value);
    return {end, error};
#else
    return ReadDecimalWithStrtod(first, last, value);
#endif
}

double ShortestDoubleWithPrintf(float value) {
    char buffer[32];
    // Nine significant digits always give the float back; the first shorter text that does is the shortest.
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
        // For 0.3f one digit is enough: "0.3" reads back as the same float.
        if (std::strtof(buffer, nullptr) == value || digits == 9) break;
    }
    return std::strtod(buffer, nullptr);
}

double ShortestDouble(float value) {
#if defined(__cpp_lib_to_chars)
    char buffer[32];
    // Without a precision, to_chars writes the shortest text that gives the float back.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double result = value;
    std::from_chars(buffer, written.ptr, result);
    return result;
#else
    return ShortestDoubleWithPrintf(value);
#endif
}

}  // namespace engine
