#include "engine/StepGrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

#include "engine/World.h"

namespace {

using engine::StepGrid;

// A world stepped as the real-time loop steps it, frame times jittering around the display's
// period: its time stays within a tenth of a millisecond of the clock's at every frame, and
// each frame near the period is stepped on the grid.
TEST(StepGrid, RoundedStepsKeepTheWorldsTimeWithTheClock) {
    struct Case {
        const char* name;
        float nominal;
        // Seconds frame `i` took, from a seeded generator.
        std::function<double(int, std::mt19937&)> frame;
    };
    auto jitter = [](double period, double spread) {
        return [=](int, std::mt19937& random) { return std::uniform_real_distribution(period - spread, period + spread)(random); };
    };
    const Case cases[] = {
        {"60 Hz, 2 ms either way", 1.0f / 60, jitter(1.0 / 60, 0.002)},
        {"59.94 Hz, rarely off", static_cast<float>(1001.0 / 60000), jitter(1001.0 / 60000, 0.0003)},
        {"144 Hz, 3 ms either way", 1.0f / 144, jitter(1.0 / 144, 0.003)},
        {"500 Hz, down to no time", 1.0f / 500, jitter(1.0 / 500, 0.002)},
        {"60 Hz with a long frame now and then",
         1.0f / 60,
         [](int i, std::mt19937& random) {
             return i % 97 == 0 ? 0.05 + i % 5 * 0.04 : std::uniform_real_distribution(0.015, 0.018)(random);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World world;
        const StepGrid grid(c.nominal);
        std::mt19937 random(7);
        double clock = 0, carry = 0, worst = 0;
        int onGrid = 0, nearNominal = 0;
        for (int i = 0; i < 60 * 60 * 10; ++i) {
            const double seconds = c.frame(i, random);
            clock += seconds;
            const float step = grid.Round(seconds, carry);
            world.Step(step);
            worst = std::max(worst, std::abs(world.GetClock().UnscaledTime() - clock));
            // A frame this close to the period is on the grid whatever was carried.
            if (std::abs(seconds - c.nominal) < (StepGrid::Reach - 1) * StepGrid::Tenth) {
                ++nearNominal;
                if (grid.OffsetOf(step)) ++onGrid;
            }
        }
        EXPECT_LE(worst, 1e-4);
        EXPECT_GT(nearNominal, 0);
        // Where the grid reaches below no time, the shortest frames pass unrounded.
        if (c.nominal > StepGrid::Reach * StepGrid::Tenth) {
            EXPECT_EQ(onGrid, nearNominal);
        }
    }
}

}  // namespace
