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
// each frame within the grid's reach is stepped on it.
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
        {"60 Hz on a busy machine, 8 ms either way", 1.0f / 60, jitter(1.0 / 60, 0.008)},
        {"59.94 Hz, rarely off", static_cast<float>(1001.0 / 60000), jitter(1001.0 / 60000, 0.0003)},
        {"144 Hz, 3 ms either way", 1.0f / 144, jitter(1.0 / 144, 0.003)},
        {"500 Hz, down to no time", 1.0f / 500, jitter(1.0 / 500, 0.002)},
        {"60 Hz with a long frame now and then",
         1.0f / 60,
         [](int i, std::mt19937& random) {
             // Some beyond the grid's reach, none so long the world would cut it short.
             return i % 97 == 0 ? 0.05 + i % 5 * 0.06 : std::uniform_real_distribution(0.015, 0.018)(random);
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
            // A frame within reach is on the grid whatever was carried; as the grid reaches below
            // no time, the shortest frames pass unrounded.
            if (std::abs(seconds - c.nominal) < (StepGrid::WideReach - 1) * StepGrid::Tenth && seconds > StepGrid::Tenth) {
                ++nearNominal;
                if (grid.OffsetOf(step)) ++onGrid;
            }
        }
        EXPECT_LE(worst, 1e-4);
        EXPECT_GT(nearNominal, 0);
        EXPECT_EQ(onGrid, nearNominal);
    }
}

}  // namespace
