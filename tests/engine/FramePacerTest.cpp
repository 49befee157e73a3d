/*
 * Simulates a display and a clock to check how long a frame pacer waits after each present. Time
 * is a plain number: work and vsync move it forward, and the wait returned by AfterPresent is
 * added to it. The tests tell a vsync that really paces from one that only claims to.
 */
#include "engine/FramePacer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A loop of `frames` frames, each taking `work` seconds before its present; a waiting
// display holds the present until its next refresh. Returns the frames per second seen
// over the last half of the run.
double MeasuredRate(engine::FramePacer& pacer, int frames, double work, double displayRate, int target,
                    bool vsyncClaimed, bool displayWaits, double spikeAt = -1) {
    double now = 0, halfway = 0;
    for (int i = 0; i < frames; ++i) {
        // Only the second half is measured, giving the pacer time to find out whether vsync can be
        // relied on.
        if (i == frames / 2) halfway = now;
        now += i == spikeAt ? 0.1 : work;
        // Moves to the next refresh: at 60 Hz, 0.002 s becomes 1/60 s. The small subtraction keeps
        // a time already on a refresh from slipping a whole one further through rounding.
        if (displayWaits) now = std::ceil(now * displayRate - 1e-9) / displayRate;
        now += pacer.AfterPresent(now, displayRate, target, vsyncClaimed);
    }
    return (frames - frames / 2) / (now - halfway);
}

TEST(FramePacer, HoldsTheRateItselfWhereVsyncIsClaimedButDoesNotWait) {
    engine::FramePacer pacer;
    // Unpaced, 2 ms of work would run at 500 frames per second.
    EXPECT_NEAR(MeasuredRate(pacer, 600, 0.002, 60, -1, true, false), 60, 0.6);
    EXPECT_FALSE(pacer.TrustsVsync());
}

TEST(FramePacer, HoldsTheRateItselfWhereVsyncWaitsForAPeriodRoundedToMilliseconds) {
    // The display says 60 Hz; its vsync holds each present until 16 ms after the one before.
    engine::FramePacer pacer;
    double now = 0, lastPresent = 0, halfway = 0;
    const int frames = 1200;
    for (int i = 0; i < frames; ++i) {
        if (i == frames / 2) halfway = now;
        // Left to this vsync the loop would run at 1 / 0.016 = 62.5, outside the tolerance.
        now = std::max(now + 0.002, lastPresent + 0.016);
        lastPresent = now;
        now += pacer.AfterPresent(now, 60, -1, true);
    }
    EXPECT_NEAR((frames - frames / 2) / (now - halfway), 60, 0.6);
    EXPECT_FALSE(pacer.TrustsVsync());
}

TEST(FramePacer, LeavesTheWaitToAVsyncThatPaces) {
    engine::FramePacer pacer;
    double now = 0;
    for (int i = 0; i < 300; ++i) {
        now = std::ceil((now + 0.004) * 60 - 1e-9) / 60;
        EXPECT_EQ(pacer.AfterPresent(now, 60, -1, true), 0) << "frame " << i;
    }
    EXPECT_TRUE(pacer.TrustsVsync());
}

TEST(FramePacer, HoldsATargetBelowTheDisplayAndWithoutVsync) {
    struct Case {
        double displayRate;
        int target;
        bool vsync;
        double expected;
    };
    // At 144 Hz a target of 50 means 2.88 refreshes per frame, so it can only be met on average.
    for (Case c : {Case{60, 30, true, 30}, Case{120, 60, false, 60}, Case{60, -1, false, 60}, Case{144, 50, true, 50}}) {
        engine::FramePacer pacer;
        EXPECT_NEAR(MeasuredRate(pacer, 600, 0.003, c.displayRate, c.target, c.vsync, c.vsync), c.expected,
                    c.expected / 100)
            << c.displayRate << " Hz, target " << c.target;
    }
}

TEST(FramePacer, AFrameFarTooLateDoesNotHurryTheOnesAfterIt) {
    engine::FramePacer pacer;
    double now = 0;
    for (int i = 0; i < 10; ++i) {
        now += 0.002;
        now += pacer.AfterPresent(now, 60, 60, false);
    }
    now += 0.1;  // a long stall
    double afterStall = pacer.AfterPresent(now, 60, 60, false);
    EXPECT_EQ(afterStall, 0);
    now += 0.002;
    // The schedule restarts at the late present instead of making up for the six periods lost.
    EXPECT_NEAR(pacer.AfterPresent(now, 60, 60, false), 1.0 / 60 - 0.002, 1e-9) << "a whole frame's wait, not none";
}

}  // namespace
