/*
 * Tests how the bot decides, from a single choice up to whole battles. A view of the screen fills
 * a danger map, the planner weighs the ways round the ring against map and view, and the plan it
 * returns tells the hero's angle at any later moment. Hand-made views pin down single choices,
 * while seeded random ones compare the planner and the map's shortcuts with slow, plain
 * reckonings. The last tests run the sim command itself and read the events it writes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <string>
#include <vector>

#include "app/BotDangerMap.h"
#include "app/BotPlanner.h"
#include "app/BotSkill.h"
#include "app/BotView.h"
#include "app/CommandLineError.h"
#include "app/SimRig.h"
#include "engine/RandomGenerator.h"

namespace {

using namespace sim_rig;

// --- choosing a way ------------------------------------------------------------

constexpr float Ring = 3.5f;
// In degrees, counted from the right and counterclockwise, with cells 30 apart: the neighbours are
// 240 on the left (direction -1) and 300 on the right (direction 1).
constexpr int Bottom = 270;

engine::Vec2 OnRing(int angle, float radius = Ring) {
    const float r = static_cast<float>(angle) * 3.14159265f / 180;
    return {std::cos(r) * radius, std::sin(r) * radius};
}

// A shot from near the centre towards a cell of the outer ring at the wolf's speed.
app::BotThreat ShotAt(int angle) {
    // From 0.5 to 3.5 units out are 3 units, so at 5.3 a second the shot's middle reaches the cell
    // after about 0.57 s.
    const engine::Vec2 from = OnRing(angle, 0.5f);
    return {from, (OnRing(angle) - from).Normalized() * 5.3f, 0.25f};
}

// The hero standing ready on the bottom cell.
app::BotView Standing(std::vector<app::BotThreat> threats) {
    // Angle and cell angle agree, which means no step is under way. What is not set here keeps the
    // defaults of the view.
    app::BotView view;
    view.hasPlayer = true;
    view.ringRadius = Ring;
    view.body.angle = Bottom;
    view.body.cellAngle = Bottom;
    view.threats = std::move(threats);
    view.shotRadius = 0.25f;
    return view;
}

// The map must be filled from the very view the planner gets, since the planner reads dangers from
// the one and lanes, pickups and blocked cells from the other.
app::BotPlan Choose(const app::BotView& view) {
    app::BotDangerMap map;
    map.Fill(view);
    return app::BotPlanner::Choose(map, view);
}

struct WayCase {
    const char* name;
    app::BotView view;
    int direction;  // of a step now; 0 stands
    int steps;
};

std::vector<WayCase> WayCases() {
    // Where both sides are equally good, -1 is expected, as for the single shot at its cell. The
    // volley covers 240, 270 and 300, so the nearest free cell is 210, two steps off. The last two
    // numbers of a warning are when it begins and stops hurting, in seconds from now.
    std::vector<WayCase> cases{
        {"nothing on the screen: stands and shoots", Standing({}), 0, 0},
        {"a shot at the next cell passes by", Standing({ShotAt(Bottom + 30)}), 0, 0},
        {"a shot at its cell: one step", Standing({ShotAt(Bottom)}), -1, 1},
        {"a volley over three cells: two steps", Standing({ShotAt(Bottom - 30), ShotAt(Bottom), ShotAt(Bottom + 30)}),
         -1, 2},
        {"away from a second shot on one side", Standing({ShotAt(Bottom), ShotAt(Bottom - 30)}), 1, 1},
        {"a warning under it", Standing({{OnRing(Bottom), {}, 0.45f, 0.5f, 0.8f}}), -1, 1},
        {"a warning far from ending yet", Standing({{OnRing(Bottom), {}, 0.45f, 2.5f, 3}}), 0, 0},
        {"a fire that stays on the next cell", Standing({ShotAt(Bottom), {OnRing(Bottom - 30), {}, 0.25f, 0}}), 1, 1},
    };
    // It starts at 330 and turns 60 degrees a second, so in 1.5 s it sweeps 90 degrees and ends at
    // 240. One step to the left would still be touched; two lead to 210.
    app::BotThreat sweeping{OnRing(Bottom + 60), {}, 0.25f};
    sweeping.turns = true;
    sweeping.degreesPerSec = -60;
    cases.push_back({"a spike sweeping along the ring: out of its way for the next 1.5 s", Standing({sweeping}), -1, 2});
    // The same shot without the blocked cell sends the hero to -1, so the block alone turns the
    // choice round.
    WayCase blocked{"not into a blocked cell", Standing({ShotAt(Bottom)}), 1, 1};
    blocked.view.blocked[app::BotView::CellIndex(Bottom - 30)] = true;
    cases.push_back(blocked);
    WayCase key{"a key two cells away: fetches it", Standing({}), 1, 2};
    key.view.pickups.push_back({OnRing(Bottom + 60), {}, 0.3f});
    cases.push_back(key);
    // The pickup lies at 120, which is five steps by way of 240 and seven the other way.
    WayCase farKey{"a key far round the ring: heads its way", Standing({}), -1, 5};
    farKey.view.pickups.push_back({OnRing(Bottom - 150), {}, 0.3f});
    cases.push_back(farKey);
    WayCase bomb{"a bomb waiting in the next lane: shoots it", Standing({}), -1, 1};
    bomb.view.targets.push_back({OnRing(Bottom - 30, 1.75f), {}, 0.3f});
    cases.push_back(bomb);
    // A target this close to the centre lies in every lane alike, so it gives no reason to move.
    WayCase boss{"what the shots hit at the centre is the boss everywhere", Standing({}), 0, 0};
    boss.view.targets.push_back({{0.1f, 0}, {}, 0.8f});
    cases.push_back(boss);
    // Walls stand at 270 and 240, so the nearest open lane is the one at 300.
    WayCase walled{"a wall in its lane: to the nearest gap", Standing({}), 1, 1};
    walled.view.walled[app::BotView::CellIndex(Bottom)] = true;
    walled.view.walled[app::BotView::CellIndex(Bottom - 30)] = true;
    cases.push_back(walled);
    // The shot arrives after about 0.57 s, well inside the 1.5 s in which the hero cannot be hurt.
    WayCase blinking{"blinking after a hit: a shot arriving meanwhile costs nothing", Standing({ShotAt(Bottom)}), 0, 0};
    blinking.view.body.immortalForInSec = 1.5f;
    cases.push_back(blinking);
    // The hero is 20 of the 30 degrees along its step from 270 to 240, and the shot goes to the
    // cell behind it.
    WayCase stepping{"mid-step: the shot aimed at the cell it leaves misses", Standing({ShotAt(Bottom)}), 0, 0};
    stepping.view.body.angle = Bottom - 20;
    stepping.view.body.cellAngle = Bottom - 30;
    stepping.view.body.arriveInSec = 0.03f;
    stepping.view.body.readyInSec = 0.17f;
    cases.push_back(stepping);
    return cases;
}

TEST(BotPlanner, TakesTheWayAPlayerWould) {
    for (const WayCase& c : WayCases()) {
        const app::BotPlan plan = Choose(c.view);
        // A plan that does not step at once counts as direction 0, whatever direction it carries.
        // The steps are compared on their own, so a plan that only waits is not taken for
        // standing.
        EXPECT_EQ(plan.StepsNow() ? plan.direction : 0, c.direction) << c.name;
        EXPECT_EQ(plan.steps, c.steps) << c.name;
    }
}

TEST(BotPlanner, WhenEveryWayIsTouchedPutsTheTouchOffLongest) {
    // Shots at the five cells the hero can reach between two blocked ones; the one at
    // the far right is slow.
    app::BotThreat slow = ShotAt(Bottom + 60);
    // At half speed it needs about 1.13 s instead of 0.57. With 180 and 360 blocked, the hero can
    // reach 210 to 330, and each of those five cells has a shot coming.
    slow.velocity = slow.velocity * 0.5f;
    app::BotView view = Standing({ShotAt(Bottom - 60), ShotAt(Bottom - 30), ShotAt(Bottom), ShotAt(Bottom + 30), slow});
    view.blocked[app::BotView::CellIndex(Bottom - 90)] = true;
    view.blocked[app::BotView::CellIndex(Bottom + 90)] = true;
    const app::BotPlan plan = Choose(view);
    EXPECT_EQ(plan.direction, 1) << "towards the shot that arrives last";
    EXPECT_EQ(plan.steps, 2);
}

TEST(BotPlan, FollowsTheStepRhythmOfHeldKeys) {
    app::BotBody body;
    body.angle = Bottom;
    body.cellAngle = Bottom;
    // Direction -1, two steps, and a wait of 0.1 s before the first.
    const app::BotPlan plan{-1, 2, 0.1f};
    EXPECT_FLOAT_EQ(plan.AngleAt(body, 0.05f), Bottom) << "waits out its delay";
    // 0.05 s into the step half of the 30 degrees are done, so a step takes 0.1 s. The next one
    // starts a whole cycle after the first, not as soon as the hero arrives.
    EXPECT_FLOAT_EQ(plan.AngleAt(body, 0.15f), Bottom - 15) << "halfway through the first step";
    EXPECT_FLOAT_EQ(plan.AngleAt(body, 0.3f), Bottom - 30) << "recharging on the first cell";
    EXPECT_FLOAT_EQ(plan.AngleAt(body, 0.1f + body.cycleInSec + 0.05f), Bottom - 45);
    EXPECT_FLOAT_EQ(plan.AngleAt(body, 5), Bottom - 60) << "stands after its last step";
}

// --- the danger map ------------------------------------------------------------

// A few threats skimming the ring, still, moving and turning, so that arcs end
// right beside many slots.
app::BotView Skimming(engine::RandomGenerator& random) {
    app::BotView view = Standing({});
    // Two of each kind: still, flying straight, and turning about the centre while drifting in or
    // out. They lie up to 1.6 units inside or outside the ring, so some touch it and some barely
    // miss.
    for (int k = 0; k < 6; ++k) {
        app::BotThreat threat{OnRing(static_cast<int>(random.Range(0.0f, 360.0f)), random.Range(Ring - 1.6f, Ring + 1.6f)),
                              {}, random.Range(0.1f, 0.5f)};
        if (k % 3 == 1) threat.velocity = engine::Rotate({random.Range(0.5f, 4.0f), 0}, random.Range(0.0f, 360.0f));
        if (k % 3 == 2) {
            threat.turns = true;
            threat.radialSpeed = random.Range(-1.0f, 1.0f);
            threat.degreesPerSec = random.Range(-120.0f, 120.0f);
        }
        view.threats.push_back(threat);
    }
    return view;
}

TEST(BotDangerMap, ALookAtOneSlotTellsWhatTheWholeMapHolds) {
    // A look works out only the threats near the slot looked at. Once every slot of
    // every moment has been looked at, every threat near the ring is worked out, and
    // the map then answers from all of them.
    constexpr int Samples = app::BotDangerMap::Samples;
    // Slots divide the ring more finely than a single look needs, and each sample is one moment
    // ahead.
    constexpr int Slots = app::BotDangerMap::Slots;
    engine::RandomGenerator random(11);
    int marked = 0;
    for (int round = 0; round < 12; ++round) {
        const app::BotView view = Skimming(random);
        app::BotDangerMap whole;
        whole.Fill(view);
        // The answers are thrown away on purpose: looking is what makes the map work out its
        // threats, and this has to be finished before the map serves as the measure.
        for (int i = 0; i < Samples; ++i)
            for (int slot = 0; slot < Slots; ++slot) whole.AtSlot(i, slot);
        for (int slot = 0; slot < Slots; ++slot) {
            // Both maps are made anew for each slot, as looks at earlier slots would have worked
            // out threats that a first look must find for itself.
            app::BotDangerMap firstLooks;
            firstLooks.Fill(view);
            app::BotDangerMap always;
            always.Fill(view);
            const app::BotDangerMap::Column column = always.AtSlotAlways(slot);
            for (int i = 0; i < Samples; ++i) {
                const std::uint8_t expected = whole.AtSlot(i, slot);
                ASSERT_EQ(firstLooks.AtSlot(i, slot), expected) << "round " << round << ", slot " << slot << ", sample " << i;
                // The column keeps one set of moments per kind of mark. Put together again as
                // flags, they have to equal the single look bit for bit.
                const int atOnce = (column.hit.Has(i) ? app::BotDangerMap::Hit : 0) |
                                   (column.nearMiss.Has(i) ? app::BotDangerMap::NearMiss : 0) |
                                   (column.pickup.Has(i) ? app::BotDangerMap::Pickup : 0);
                ASSERT_EQ(atOnce, expected) << "at once: round " << round << ", slot " << slot << ", sample " << i;
                marked += expected != 0;
            }
        }
    }
    // Two empty maps would agree as well, so the comparison counts only if plenty is marked.
    EXPECT_GT(marked, 10000) << "the threats mark the map";
}

TEST(BotDangerMap, AStillThreatIsMarkedAsItIsNowNotAsItWasAFillBefore) {
    // What still stands where it stood keeps its arcs from one fill to the next; one
    // that has grown or come nearer must not.
    app::BotThreat fire{OnRing(Bottom + 30, Ring + 0.4f), {}, 0.1f};
    app::BotThreat grown = fire;
    grown.radius = 0.6f;
    app::BotThreat nearer = fire;
    nearer.position = OnRing(Bottom + 30);
    // The map that held the old fire is filled again and compared with one that never saw it.
    // Radius and position change one at a time, so that each has to be noticed by itself.
    for (const app::BotThreat& now : {grown, nearer}) {
        app::BotDangerMap refilled;
        refilled.Fill(Standing({fire}));
        refilled.Fill(Standing({now}));
        app::BotDangerMap fresh;
        fresh.Fill(Standing({now}));
        int marked = 0;
        for (int slot = 0; slot < app::BotDangerMap::Slots; ++slot) {
            ASSERT_EQ(refilled.AtSlot(0, slot), fresh.AtSlot(0, slot)) << "slot " << slot;
            marked += (fresh.AtSlot(0, slot) & app::BotDangerMap::Hit) != 0;
        }
        // Without a touched slot the two maps could agree by being empty.
        EXPECT_GT(marked, 0);
    }
}

// Every way tried sample by sample and ranked as BotPlanner ranks them (touched, how
// soon, how long, a pickup caught or neared, the lane, steps, delay, near misses).
app::BotPlan ChooseByTryingEveryWay(const app::BotDangerMap& map, const app::BotView& view) {
    constexpr int Samples = app::BotDangerMap::Samples;
    // Ranks compare from the first entry on and the smaller one wins, so whatever should be large
    // goes in negated: a later first touch and a better lane.
    auto rank = [&](const app::BotPlan& plan) {
        int firstHit = Samples, touches = 0, pickedAt = Samples, nearMisses = 0;
        for (int i = 0; i < Samples; ++i) {
            // Sample i stands for the end of its span, so the first one looks one SampleInSec
            // ahead and not at the present.
            const std::uint8_t at =
                map.At(i, plan.AngleAt(view.body, static_cast<float>(i + 1) * app::BotDangerMap::SampleInSec));
            if (at & app::BotDangerMap::Hit) {
                firstHit = std::min(firstHit, i);
                ++touches;
            }
            if (at & app::BotDangerMap::Pickup) pickedAt = std::min(pickedAt, i);
            if (at & app::BotDangerMap::NearMiss) ++nearMisses;
        }
        // May run past a full turn, as 270 plus six steps is 450; the remainder below brings the
        // distance back to at most 180 degrees.
        const int last = view.body.cellAngle + plan.direction * plan.steps * app::BotView::CellAngle;
        // Without pickups each way gets 0, so this entry decides nothing. With some, 360 is more
        // than any distance and the first pickup replaces it.
        float fromPickup = view.pickups.empty() ? 0 : 360;
        for (const app::BotThreat& pickup : view.pickups) {
            const engine::Vec2 at = pickup.At(Samples * app::BotDangerMap::SampleInSec);
            fromPickup = std::min(fromPickup, std::fabs(std::remainder(std::atan2(at.y, at.x) * 57.2957795f -
                                                                           static_cast<float>(last), 360.0f)));
        }
        return std::make_tuple(touches > 0, -firstHit, touches, pickedAt, fromPickup, -view.LaneValue(last), plan.steps,
                               plan.delayInSec, nearMisses);
    };
    app::BotPlan best;
    auto bestRank = rank(best);
    // Standing untouched in a plain lane, with nothing to fetch or to shoot, needs no comparison:
    // any other way costs at least one step.
    if (view.pickups.empty() && view.targets.empty() && !std::get<0>(bestRank) && -std::get<5>(bestRank) == 1) return best;
    for (int direction : {-1, 1})
        for (int steps = 1; steps <= 6; ++steps) {
            bool free = true;
            for (int i = 1; i <= steps; ++i)
                free = free && !view.blocked[app::BotView::CellIndex(view.body.cellAngle +
                                                                     direction * i * app::BotView::CellAngle)];
            // A longer way in this direction would cross the same blocked cell, so the whole
            // direction ends here.
            if (!free) break;
            // The test compares delays for exact equality, so the planner has to answer with these
            // very values.
            for (float delay : {0.0f, 0.05f, 0.1f, 0.15f, 0.2f, 0.3f, 0.4f, 0.55f}) {
                const app::BotPlan plan{direction, steps, delay};
                // Only a strictly better rank replaces the best one, so on a tie the way tried
                // first stays: -1 before 1, fewer steps before more, shorter waits before longer.
                if (auto planRank = rank(plan); planRank < bestRank) {
                    best = plan;
                    bestRank = planRank;
                }
            }
        }
    return best;
}

TEST(BotPlanner, ChoosesWhatTryingEveryWaySampleBySampleChooses) {
    engine::RandomGenerator random(5);
    int stepping = 0;
    int waiting = 0;
    int standingTouched = 0;
    for (int round = 0; round < 300; ++round) {
        app::BotView view = Skimming(random);
        // Shots at cells near the hero, and now and then a pickup, a target, walls, blocked cells, a step under way.
        for (int k = random.Range(0, 4); k > 0; --k) view.threats.push_back(ShotAt(Bottom + 30 * random.Range(-2, 3)));
        if (random.Value() < 0.3f) view.pickups.push_back({OnRing(30 * random.Range(0, 12)), {}, 0.3f});
        if (random.Value() < 0.3f) view.targets.push_back({OnRing(30 * random.Range(0, 12), 1.75f), {}, 0.3f});
        for (int cell = 0; cell < app::BotView::Cells; ++cell) {
            view.walled[cell] = random.Value() < 0.2f;
            // The hero's own cell is never blocked, since it stands there already.
            view.blocked[cell] = cell != app::BotView::CellIndex(Bottom) && random.Value() < 0.1f;
        }
        view.body.readyInSec = random.Range(0.0f, 0.3f);
        // A step to 240 under way: the body is somewhere between 269 and 241 while its cell is
        // already the one it is heading for.
        if (random.Value() < 0.3f) {
            view.body.angle = Bottom - random.Range(1.0f, 29.0f);
            view.body.cellAngle = Bottom - 30;
            view.body.arriveInSec = random.Range(0.01f, 0.1f);
        }
        if (random.Value() < 0.2f) view.body.immortalForInSec = random.Range(0.0f, 1.0f);
        app::BotDangerMap map;
        map.Fill(view);
        const app::BotPlan expected = ChooseByTryingEveryWay(map, view);
        const app::BotPlan chosen = app::BotPlanner::Choose(map, view);
        EXPECT_EQ(chosen.direction, expected.direction) << "round " << round;
        EXPECT_EQ(chosen.steps, expected.steps) << "round " << round;
        EXPECT_EQ(chosen.delayInSec, expected.delayInSec) << "round " << round;
        stepping += expected.steps > 0;
        waiting += expected.delayInSec > 0;
        bool hit = false;
        // Asks whether the hero would be touched at any sample if it just stayed on its cell, to
        // tell the hard views from the easy ones.
        for (int i = 0; i < app::BotDangerMap::Samples; ++i) hit = hit || map.IsHit(i, static_cast<float>(view.body.cellAngle));
        standingTouched += hit;
    }
    // The three counts keep the comparison from passing on views in which standing still is the
    // answer nearly every time.
    EXPECT_GT(stepping, 100) << "the views ask for steps";
    EXPECT_GT(waiting, 20) << "and for waiting";
    EXPECT_GT(standingTouched, 100) << "with the hero's cell touched";
}

// --- playing levels -------------------------------------------------------------

TEST(BotSkill, AcceptsSkillsFromZeroToOne) {
    // Skill 1 is without flaw, with no delay in seeing and no slips; halfway down the bot sees
    // things a quarter of a second late.
    EXPECT_DOUBLE_EQ(app::BotSkill::FromLevel(1).ReactionInSec(), 0);
    EXPECT_DOUBLE_EQ(app::BotSkill::FromLevel(1).SlipsPerSec(), 0);
    EXPECT_NEAR(app::BotSkill::FromLevel(0.5).ReactionInSec(), 0.25, 1e-9);
    for (double bad : {-0.1, 1.5}) EXPECT_THROW(app::BotSkill::FromLevel(bad), app::CommandLineError) << bad;
}

class BotRun : public ::testing::Test {
protected:
    // The fixture is built anew for each test, so tests do not share the folder their event files
    // go to.
    ScratchFolder folder;
};

TEST_F(BotRun, AtItsBestWinsTheWolfAndTheCatUntouched) {
    for (const char* level : {"0:0", "0:1"}) {
        Events events = Sim({"--bot", "--level", level}, folder / "events.jsonl");
        Events won = Select(events, "battle_won");
        // Has to stop the test here, because the next line reads the first of these events.
        ASSERT_EQ(won.size(), 1u) << level;
        EXPECT_EQ(won.front()["grade"], "Gold") << level;
        // A win alone would not show that the bot plays, so steps and shots are asked for as well.
        EXPECT_FALSE(Select(events, "player_step").empty()) << level << ": it dodged";
        EXPECT_FALSE(Select(events, "player_shot").empty()) << level << ": it shot";
    }
}

TEST_F(BotRun, RepeatsARunForTheSameSeedAndSlipsByItsSeed) {
    auto run = [&](const char* seed, const std::string& file) {
        // Half skill is needed here, because at skill 1 the bot makes no slips that a seed could
        // move. The run is cut off at 20 to keep it short.
        Sim({"--bot", "--bot-skill", "0.5", "--seed", seed, "--until", "20"}, folder / file);
        return ReadFile(folder / file);
    };
    const std::string first = run("3", "first.jsonl");
    // Compares the whole text of the event files, so a single differing event or number fails it.
    EXPECT_EQ(first, run("3", "again.jsonl"));
    EXPECT_NE(first, run("4", "other.jsonl")) << "another seed slips at other moments";
}

TEST_F(BotRun, SkillNeedsTheBot) {
    app::Command sim = app::MakeSimCommand();
    // The first call gives a skill without the bot, the second a skill above 1. Parsing and
    // running both stand inside the check, so the error may come from either.
    EXPECT_THROW(sim.run(app::CommandLine::Parse({"--bot-skill", "0.5"}, sim.options)), app::CommandLineError);
    EXPECT_THROW(sim.run(app::CommandLine::Parse({"--bot", "--bot-skill", "2"}, sim.options)), app::CommandLineError);
}

}  // namespace
