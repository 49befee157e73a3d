/*
 * Feeds sightings of shots, each with a time and an angle, to the sweep tracker and checks which
 * further shots it expects. Sightings go in by rising time, then one call asks for the expected
 * threats at a given moment and reaction time. Each test builds its own tracker, since what it
 * expects depends on the sightings before.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/BotSweeps.h"

namespace {

constexpr float Speed = 6;

// A shot leaving the centre towards the ring at `angle`.
app::BotThreat ShotTowards(float angle) {
    const engine::Vec2 direction = engine::Rotate({1, 0}, angle);
    return {direction * 0.6f, direction * Speed, 0.25f};
}

// The result lies between -180 and 180 degrees, so the tests compare angles through
// std::remainder, which takes whole turns out.
float AngleOf(engine::Vec2 v) { return std::atan2(v.y, v.x) * 57.2957795f; }

TEST(BotSweeps, ExpectsTheNextShotsOfASweepWhereAndWhenTheyCome) {
    app::BotSweeps sweeps;
    sweeps.Saw(10.0, ShotTowards(-90), -90);
    sweeps.Saw(10.1, ShotTowards(-120), -120);
    std::vector<app::BotThreat> expected;
    // The sweep moves -30 degrees every 0.1 s, so seen from 10.15 the next shot is due in 0.05 s
    // at -150, then in 0.15 s at -180.
    sweeps.Expect(10.15, 0, expected);
    ASSERT_GE(expected.size(), 3u);
    for (int k = 1; k <= 3; ++k) {
        const app::BotThreat& next = expected[k - 1];
        const float comesIn = 0.1f * static_cast<float>(k) - 0.05f;
        EXPECT_NEAR(next.fromInSec, comesIn, 1e-4f) << k;
        EXPECT_NEAR(std::remainder(AngleOf(next.At(comesIn)) + 90 + 30.0f * static_cast<float>(k + 1), 360.0f), 0, 1e-3f)
            << k;
        EXPECT_NEAR((next.At(comesIn) - next.At(comesIn + 1)).Length(), Speed, 1e-3f) << "as fast as the last";
    }
}

TEST(BotSweeps, ExpectsNothingOfVolleysScatteredShotsOrASweepThatStopped) {
    struct Case {
        const char* name;
        double secondAt;
        float secondAngle;
        double lookAt;
        double reactionInSec;
    };
    // The sweep of the test above, -90 then -120 a tenth of a second later, is spoilt one way per
    // case. In the fifth the shot due at 10.2 is overdue at 10.3; in the last the second shot is
    // 0.05 s old, less than the reaction time.
    for (const Case& c : {Case{"fired together", 10.0, -120, 10.05, 0},
                          Case{"far apart in time", 10.6, -120, 10.65, 0},
                          Case{"far apart round the ring", 10.1, 0, 10.15, 0},
                          Case{"on the same cell", 10.1, -90, 10.15, 0},
                          Case{"the next did not come", 10.1, -120, 10.3, 0},
                          Case{"the second not taken in yet", 10.1, -120, 10.15, 0.25}}) {
        app::BotSweeps sweeps;
        sweeps.Saw(10.0, ShotTowards(-90), -90);
        sweeps.Saw(c.secondAt, ShotTowards(c.secondAngle), c.secondAngle);
        std::vector<app::BotThreat> expected;
        sweeps.Expect(c.lookAt, c.reactionInSec, expected);
        EXPECT_TRUE(expected.empty()) << c.name;
    }
}

TEST(BotSweeps, FollowsEachArmOfASpiral) {
    app::BotSweeps sweeps;
    // Two arms opposite each other, turning 10 degrees a tenth of a second.
    for (int i = 0; i < 3; ++i) {
        const float turn = 10.0f * static_cast<float>(i);
        sweeps.Saw(10 + 0.1 * i, ShotTowards(turn), turn);
        sweeps.Saw(10 + 0.1 * i, ShotTowards(180 + turn), 180 + turn);
    }
    std::vector<app::BotThreat> expected;
    sweeps.Expect(10.21, 0, expected);
    std::vector<float> angles;
    // The arms were last seen at 20 and 200 degrees at 10.2, so their next shots are due at 10.3,
    // 0.09 s ahead. The limit of 0.1 s keeps one shot per arm and leaves out those a further tenth
    // later.
    for (const app::BotThreat& next : expected)
        if (next.fromInSec < 0.1f) angles.push_back(AngleOf(next.At(1)));
    ASSERT_EQ(angles.size(), 2u);
    EXPECT_NEAR(std::remainder(angles[0] - 30, 360.0f), 0, 1e-3f);
    EXPECT_NEAR(std::remainder(angles[1] - 210, 360.0f), 0, 1e-3f);
}

}  // namespace
