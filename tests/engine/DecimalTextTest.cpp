/*
 * Runs two ways of reading decimals, and two of finding the shortest double for a float, over the
 * same inputs and expects equal results. The C library's functions accept more than from_chars
 * does, so the reading cases sit where they would part.
 */
#include "engine/DecimalText.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace {

struct ReadCase {
    std::string text;
    std::errc error;
    std::size_t length;  // characters read
    double value;        // when read
};

// The C library's way must read exactly what <charconv> reads, where the two differ most.
TEST(DecimalText, StrtodReadsWhatFromCharsReads) {
    // Left alone, strtod would read "0x1p3" as 8, skip the leading space and take the plus sign.
    // Here the first must stop after "0", with length 1, and the other two must be refused.
    const ReadCase cases[] = {
        {"0.25", std::errc(), 4, 0.25},
        {"-12.5e1,", std::errc(), 7, -125},
        {"3x", std::errc(), 1, 3},
        {"0x1p3", std::errc(), 1, 0},
        {"-0x10", std::errc(), 2, -0.0},
        {"+1", std::errc::invalid_argument, 0, 0},
        {" 1", std::errc::invalid_argument, 0, 0},
        {"e5", std::errc::invalid_argument, 0, 0},
        {"", std::errc::invalid_argument, 0, 0},
        {"1e400", std::errc::result_out_of_range, 5, 0},
        {"-1e999]", std::errc::result_out_of_range, 6, 0},
    };
    for (const ReadCase& c : cases) {
        for (auto read : {&engine::ReadDecimal, &engine::ReadDecimalWithStrtod}) {
            // The 7 is a marker: a number out of range must leave it untouched, though its end is
            // still reported.
            double value = 7;
            const char* first = c.text.data();
            const engine::DecimalRead result = read(first, first + c.text.size(), value);
            EXPECT_EQ(result.error, c.error) << c.text;
            if (c.error == std::errc::invalid_argument) continue;
            EXPECT_EQ(static_cast<std::size_t>(result.end - first), c.length) << c.text;
            EXPECT_EQ(value, c.error == std::errc() ? c.value : 7.0) << c.text;
        }
    }
}

TEST(DecimalText, ShortestDoubleIsTheSameBothWays) {
    for (float value : {0.3f, 0.1f, 1.0f / 3.0f, 1e-7f, 123456.789f, -2.5f, 3.4e38f, 1.4e-45f, 0.0f}) {
        const double shortest = engine::ShortestDouble(value);
        EXPECT_EQ(static_cast<float>(shortest), value);
        EXPECT_EQ(engine::ShortestDoubleWithPrintf(value), shortest) << value;
    }
    // Widening 0.3f directly gives about 0.3000000119, not 0.3.
    EXPECT_EQ(engine::ShortestDouble(0.3f), 0.3);
}

}  // namespace
