/*
 * Checks the sequence items and single shots that AttackMaker builds from a bullet template: which
 * bullets come, in which tick, and how their endings are told. The fixture drives a program
 * through a ticker object as a boss would, noting after each tick the bullets made so far and
 * whether the program is finished. Two helpers turn these notes into the tick of each shot and the
 * tick of the finish. The probe template records each shot's start, target and speed scale, so no
 * bullet has to be followed in flight.
 */
#include "game/attacks/bullets/AttackMaker.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/CircleCollider.h"
#include "engine/World.h"
#include "game/Ticker.h"
#include "game/attacks/bullets/ProbeBullet.h"
#include "game/attacks/sequence/ISequenceItem.h"

namespace {

using attacks::bullets::AttackMaker;
using attacks::sequence::ISequenceItem;
using bullettest::ProbeBullet;
using bullettest::ProbeShot;
using game_test::TickKind;
using Ticks = std::vector<int>;

// Cells on a circle of radius 4 about the centre, given by angle in degrees and position: 0 is to
// the right, and angles grow counter-clockwise.
const data::PositionData CellA(0, {4, 0});
const data::PositionData CellB(90, {0, 4});
const data::PositionData CellC(180, {-4, 0});

// Ticks a program as a boss of the given kind does and notes, per tick, how many
// bullets exist so far and whether the program reports itself finished.
class AttackMakerTest : public ::testing::Test {
protected:
    // Steps the world until the program has had `ticks` ticks. The notes are not cleared at the
    // start, so a test can use it once.
    void Run(std::shared_ptr<ISequenceItem> program, TickKind kind, int ticks) {
        auto& ticker = world.CreateObject("boss").AddComponent<game_test::Ticker>();
        ticker.kind = kind;
        ticker.onTick = [&, program] {
            // The loop below looks at the count only between frames, so this keeps a frame with
            // more than one tick from adding extra notes.
            if (static_cast<int>(shotCounts.size()) >= ticks) return;
            program->Update();
            shotCounts.push_back(static_cast<int>(probe.shots->size()));
            // Read after the update, so a program that ends within a tick counts as finished in
            // that tick.
            finished.push_back(program->IsFinished());
        };
        while (static_cast<int>(shotCounts.size()) < ticks) world.Step(game_test::FrameDeltaFor(kind));
    }

    // The tick (counted from 1) in which each bullet was made.
    Ticks ShotTicks() const {
        // Turns running totals into one entry per bullet. Totals of 0, 0, 1, 3 give ticks 3, 4, 4:
        // the last tick made two bullets and is listed twice.
        Ticks ticks;
        for (int i = 0; i < static_cast<int>(shotCounts.size()); ++i)
            while (static_cast<int>(ticks.size()) < shotCounts[i]) ticks.push_back(i + 1);
        return ticks;
    }
    // The first tick from whose end on the program reports itself finished.
    int FinishedFromTick() const {
        // Walks back over the unbroken run of finished ticks at the end, so a program that reports
        // finished and then resumes is not taken as done early. Notes of no, yes, no, yes, yes
        // give 4; if the last tick is unfinished, the result is 0.
        int from = 0;
        for (int i = static_cast<int>(finished.size()); i-- > 0 && finished[i];) from = i + 1;
        return from;
    }

    engine::World world;
    // Has to follow `world`, in which its initialiser creates the template.
    ProbeBullet& probe = bullettest::MakeProbeTemplate(world, "Probe", "Probe");
    std::vector<int> shotCounts;
    std::vector<bool> finished;
};

struct TimedCase {
    TickKind kind;
    float offsetInSec;
    Ticks shotTicks;
    int finishedFromTick;
};

// For 0.07 s in physics steps, 0.07 / 0.02 = 3.5 rounds up to 4, plus 1 makes a wait of 5 ticks.
// The shots then fall in ticks 6, 12 and 18, and the finish shows from 19. At 60 frames a second
// the same offset is 4.2 frames, so the wait is 6 ticks and the first shot falls in tick 7.
class TimedPattern : public AttackMakerTest, public ::testing::WithParamInterface<TimedCase> {};

// Each wait of T takes ceil(T / step) + 1 ticks and each shot one more.
INSTANTIATE_TEST_SUITE_P(
    Ticks, TimedPattern,
    ::testing::Values(TimedCase{TickKind::PhysicsStep, 0.07f, {6, 12, 18}, 19},
                      TimedCase{TickKind::PhysicsStep, 0.25f, {15, 30, 45}, 46},
                      TimedCase{TickKind::Frame, 0.07f, {7, 14, 21}, 22},
                      TimedCase{TickKind::Frame, 0.21f, {15, 30, 45}, 46}),
    [](const auto& info) {
        // Test names allow no decimal point, so the offset is written in whole hundredths of a
        // second: 0.25 becomes 25cs.
        return std::string(game_test::NameOf(info.param.kind)) + "_" +
               std::to_string(static_cast<int>(info.param.offsetInSec * 100)) + "cs";
    });

TEST_P(TimedPattern, FromTheCentreOneBulletAfterEachWait) {
    // 50 ticks reach past the latest finish among the cases, tick 46.
    Run(AttackMaker::FromToAttackSequence(probe, {CellA, CellB, CellC}, 2, GetParam().offsetInSec), GetParam().kind,
        50);

    EXPECT_EQ(ShotTicks(), GetParam().shotTicks);
    EXPECT_EQ(FinishedFromTick(), GetParam().finishedFromTick);
    EXPECT_EQ(*probe.shots, (std::vector<ProbeShot>{{AttackMaker::ArenaCenter, CellA, 2},
                                                    {AttackMaker::ArenaCenter, CellB, 2},
                                                    {AttackMaker::ArenaCenter, CellC, 2}}));
}

TEST_P(TimedPattern, OntoCellsOneBulletAfterEachWait) {
    // The timing must match the form from the centre, so the same cases serve both.
    Run(AttackMaker::PositionAttackSequence(probe, {CellA, CellB, CellC}, GetParam().offsetInSec), GetParam().kind,
        50);

    EXPECT_EQ(ShotTicks(), GetParam().shotTicks);
    EXPECT_EQ(FinishedFromTick(), GetParam().finishedFromTick);
    EXPECT_EQ(probe.shots->back().to, CellC);
}

TEST_F(AttackMakerTest, WithoutOffsetFromTheCentreAllBulletsComeInOneTick) {
    Run(AttackMaker::FromToAttackSequence(probe, {CellA, CellB, CellC}, 1, 0), TickKind::PhysicsStep, 4);

    // One callback makes all three bullets in tick 1, and the program reports the finish a tick
    // later.
    EXPECT_EQ(ShotTicks(), (Ticks{1, 1, 1}));
    EXPECT_EQ(FinishedFromTick(), 2);
}

TEST_F(AttackMakerTest, WithoutOffsetOntoCellsOneBulletComesPerTick) {
    Run(AttackMaker::PositionAttackSequence(probe, {CellA, CellB, CellC}, 0), TickKind::Frame, 6);

    // Here each cell keeps an item of its own even without a wait, which spreads the bullets over
    // three ticks.
    EXPECT_EQ(ShotTicks(), (Ticks{1, 2, 3}));
    EXPECT_EQ(FinishedFromTick(), 4);
}

TEST_F(AttackMakerTest, AnEmptyPatternMakesNothing) {
    // With no cells these two forms hold no items and are finished before any update.
    EXPECT_TRUE(AttackMaker::FromToAttackSequence(probe, {}, 1, 0.1f)->IsFinished());
    EXPECT_TRUE(AttackMaker::PositionAttackSequence(probe, {}, 0)->IsFinished());

    // Only the form without offset holds its one callback, which clones nothing.
    Run(AttackMaker::FromToAttackSequence(probe, {}, 1, 0), TickKind::PhysicsStep, 3);
    EXPECT_EQ(FinishedFromTick(), 2);
    EXPECT_TRUE(probe.shots->empty());
}

TEST_F(AttackMakerTest, SingleBulletItemsFireOnTheirFirstUpdateAndAgainAfterAReset) {
    auto fromCentre = AttackMaker::FromToAttackSequence(probe, CellA, 3, nullptr, nullptr);
    auto fromCell = AttackMaker::FromToAttackSequence(probe, CellB, CellC, 0.5f, nullptr, nullptr);
    auto onto = AttackMaker::PositionAttackSequence(probe, CellA, nullptr, nullptr);
    EXPECT_TRUE(probe.shots->empty()) << "nothing is made before the program reaches the items";

    // One update fires each item once. The reset then arms the first item again, so its second
    // update adds a fourth shot.
    for (auto& item : {fromCentre, fromCell, onto}) item->Update();
    fromCentre->Reset();
    fromCentre->Update();

    // A bullet placed onto a cell is recorded with that cell as both start and target and a speed
    // scale of 0.
    EXPECT_EQ(*probe.shots, (std::vector<ProbeShot>{{AttackMaker::ArenaCenter, CellA, 3},
                                                    {CellB, CellC, 0.5f},
                                                    {CellA, CellA, 0},
                                                    {AttackMaker::ArenaCenter, CellA, 3}}));
    // A single item is finished right after its update, while the patterns above show their finish
    // one tick after the last shot.
    EXPECT_TRUE(onto->IsFinished());
}

TEST_F(AttackMakerTest, RegisteredActionsHearHowEachBulletEnded) {
    auto& other = world.CreateObject("wall").AddComponent<engine::CircleCollider>();
    int destroyed = 0, collided = 0;
    auto onDestroy = [&] { ++destroyed; };
    auto onCollide = [&] { ++collided; };

    AttackMaker::FromToAttackOnce(probe, CellA, 1, onDestroy, onCollide);  // lives out
    AttackMaker::PositionAttackOnce(probe, CellB, onDestroy, onCollide);   // touches the wall
    AttackMaker::FromToAttackSequence(probe, CellC, onDestroy)->Update();  // lives out
    AttackMaker::PositionAttackOnce(probe, {CellA, CellB});                // nobody listens
    EXPECT_EQ(probe.shots->size(), 5u);
    EXPECT_EQ(probe.shots->at(0).from, AttackMaker::ArenaCenter);
    // The form called without a speed scale uses 1.
    EXPECT_EQ(probe.shots->at(2), (ProbeShot{AttackMaker::ArenaCenter, CellC, 1}));

    auto clones = world.FindAllWithTag("Probe");
    ASSERT_EQ(clones.size(), 5u);
    // Calls the trigger handler directly, so no real contact is needed. Index 1 is the bullet
    // placed onto CellB, which relies on the search listing clones in the order made.
    clones[1]->GetComponent<ProbeBullet>()->OnTriggerEnter(other);
    // 60 steps make 1.2 s, enough for the four untouched bullets to live out.
    for (int i = 0; i < 60; ++i) world.Step(0.02f);

    // Only the first and third bullets count here: the one that hit the wall is told through the
    // collide action alone.
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(collided, 1);
    EXPECT_TRUE(world.FindAllWithTag("Probe").empty());
}

TEST(AttackMakerOffset, PointsFromTheStartTowardsTheTargetAtTheGivenLength) {
    struct Case {
        engine::Vec2 from, to;
        engine::Vec2 expected;
    };
    // (3, 4) has length 5 and is scaled to the default offset of 0.5, giving (0.3, 0.4). Equal
    // points have no direction and give zero, and so does a distance of 0.000005, which would
    // otherwise be stretched to the full length.
    for (const Case& c : {Case{{0, 0}, {3, 4}, {0.3f, 0.4f}}, Case{{1, 1}, {1, 1}, {0, 0}},
                          Case{{0, 0}, {0.000005f, 0}, {0, 0}}, Case{{0, -4}, {0, 0}, {0, 0.5f}}}) {
        engine::Vec2 offset = AttackMaker::CalculateOffset(c.from, c.to, AttackMaker::DefaultOffset);
        EXPECT_NEAR(offset.x, c.expected.x, 1e-6f);
        EXPECT_NEAR(offset.y, c.expected.y, 1e-6f);
    }
}

TEST_F(AttackMakerTest, DestroyAllBulletsByTagEndsEveryBulletOfTheTagsOnceByForce) {
    // Shares its tag with `probe`, so the call below names the same tag twice; each bullet must
    // still be ended once.
    ProbeBullet& sameTag = bullettest::MakeProbeTemplate(world, "ProbeTwin", "Probe");
    ProbeBullet& otherTag = bullettest::MakeProbeTemplate(world, "Other", "Other");
    world.CreateObject("decoy").tag = "Probe";  // carries the tag but is no bullet
    std::vector<int> forced(3, 0);
    int index = 0;
    for (ProbeBullet* bulletTemplate : {&probe, &sameTag, &otherTag}) {
        // A copy for this round: the action keeps it by value, while `index` moves on.
        int i = index++;
        AttackMaker::FromToAttackOnce(*bulletTemplate, CellA, 1, nullptr, nullptr);
        // Takes the last object found under the tag, the bullet just fired, because the decoy and
        // an earlier bullet can carry the same tag.
        world.FindAllWithTag(bulletTemplate->Object().tag).back()->GetComponent<ProbeBullet>()->OnForceDestroy(
            [&forced, i] { ++forced[i]; });
    }

    AttackMaker::DestroyAllBulletsByTag({probe, sameTag});
    world.Step(0.02f);

    EXPECT_EQ(forced, (std::vector<int>{1, 1, 0}));
    EXPECT_TRUE(world.FindAllWithTag("Probe").size() == 1u) << "only the decoy is left of the tag";
    EXPECT_EQ(world.FindAllWithTag("Other").size(), 1u);
}

}  // namespace
