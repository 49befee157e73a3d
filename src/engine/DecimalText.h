#pragma once

#include <charconv>
#include <system_error>

namespace engine {

// Floating-point numbers to and from text, the same on every C++ library: <charconv>'s
// conversions where the library has them for floating point, the C library's (under the
// "C" locale the program keeps) where it has not.

struct DecimalRead {
    const char* end;  // just past the number; `first` when there was none
    std::errc error;  // invalid_argument when no number starts at `first`, result_out_of_range when it overflows
};

// Reads the longest decimal number (optional '-', digits, '.', exponent, "inf", "nan") that
// starts at `first`, as std::from_chars does: no leading blanks, no '+', no hexadecimal.
// `value` is left as it was unless a number in range was read.
DecimalRead ReadDecimal(const char* first, const char* last, double& value);
// The C library's way of the same; what ReadDecimal uses where <charconv> has no floating point.
DecimalRead ReadDecimalWithStrtod(const char* first, const char* last, double& value);

// The double whose shortest text is the float's shortest text, so 0.3f gives the double 0.3
// and not 0.30000001192092896; it converts back to the same float.
double ShortestDouble(float value);
double ShortestDoubleWithPrintf(float value);

}  // namespace engine
