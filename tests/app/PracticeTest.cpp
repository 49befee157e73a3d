/*
 * Runs practice battles through the simulator and judges them by the events they log. The first
 * test walks each boss's phases upward until the simulator falls back to the first phase, checking
 * on the way where each one starts and that nothing is stored. The second uses the same fallback,
 * seen as a logged warning, to check that the phase counts in the content match the bosses.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SimRig.h"
#include "content/Chapters.h"

namespace {

using sim_rig::Events;
using sim_rig::ScratchFolder;
using sim_rig::Select;
using sim_rig::Sim;

// The battle's first frame: the one after the level's scene opened.
std::int64_t FirstBattleFrame(const Events& events) {
    for (const auto& e : events)
        if (e["event"] == "scene_loaded" && e["scene"] == "Game") return e["frame"].get<std::int64_t>() + 1;
    // No Game scene was logged, so there is no battle frame to compare with.
    return -1;
}

TEST(Practice, EachPhaseOfThreeBossesStartsInThatPhaseAndStoresNothing) {
    ScratchFolder folder;
    for (const char* level : {"0:0", "0:2", "2:1"}) {
        // Higher than the first phase's threshold of 1.0, so the falling-threshold check also
        // holds on the first pass.
        float previous = 2;
        // There is no upper bound: the walk ends at the break below, or at a failed ASSERT, which
        // leaves the whole test.
        for (int phase = 0;; ++phase) {
            SCOPED_TRACE(std::string(level) + " phase " + std::to_string(phase));
            Events events = Sim({"--level", level, "--practice", std::to_string(phase), "--bot", "--until", "3",
                                 "--prefs", folder / "prefs"},
                                folder / "events.jsonl");
            auto started = Select(events, "practice_started");
            ASSERT_EQ(started.size(), 1u);
            EXPECT_EQ(started[0]["phase"], phase);
            auto phases = Select(events, "phase");
            ASSERT_FALSE(phases.empty());
            // A phase past the boss's last starts the first, with a warning, and ends the walk.
            if (phase > 0 && phases[0]["threshold"] == 1.0) {
                EXPECT_FALSE(Select(events, "log").empty());
                // Falling back at phase 2 or later means phases 0 and 1 both started as asked; a
                // fallback at 1 would mean a boss with a single phase.
                EXPECT_GE(phase, 2) << "every boss has a second phase";
                break;
            }
            EXPECT_EQ(phases[0]["frame"], FirstBattleFrame(events));
            float threshold = phases[0]["threshold"];
            EXPECT_LT(threshold, previous);
            if (phase == 0) {
                EXPECT_EQ(threshold, 1.0f);
            }
            previous = threshold;
            // The boss's hit points start at the phase's threshold of its full hit points.
            auto boss = Select(events, "health");
            // With other health events gone, boss[0] holds the full hit points and boss[1] the
            // value the practice phase cuts them to. The cast drops the fraction: a threshold of
            // 0.5 on 25 hit points gives 12.
            std::erase_if(boss, [](const auto& e) { return e["who"] != "boss"; });
            if (phase > 0) {
                ASSERT_GE(boss.size(), 2u);
                EXPECT_EQ(boss[1]["value"], static_cast<int>(threshold * boss[0]["value"].get<float>()));
            }
            EXPECT_TRUE(Select(events, "prefs_write").empty());
            for (const auto& e : Select(events, "analytics")) EXPECT_NE(e["name"], "level_started") << e;
        }
    }
    // A won practice battle keeps no grade and no record, and reports no win.
    Events won = Sim({"--level", "0:2", "--practice", "2", "--bot", "--seed", "1", "--prefs", folder / "prefs"},
                     folder / "won.jsonl");
    // The win has to be in the log first, or the empty checks after it would pass for a battle
    // that never got that far.
    EXPECT_EQ(Select(won, "battle_won").size(), 1u);
    EXPECT_TRUE(Select(won, "prefs_write").empty());
    EXPECT_TRUE(Select(won, "record").empty());
    for (const auto& e : Select(won, "analytics")) EXPECT_NE(e["name"], "level_completed") << e;
}

TEST(Practice, TheBoardOffersAsManyPhasesAsEachBossHas) {
    ScratchFolder folder;
    const auto& counts = content::Chapters::PhaseCounts();
    // The sizes are asserted at both levels before indexing, because g and i walk the counts and
    // the levels side by side and also form the "g:i" name given to --level.
    ASSERT_EQ(counts.size(), content::Chapters::Levels().size());
    for (std::size_t g = 0; g < counts.size(); ++g) {
        ASSERT_EQ(counts[g].size(), content::Chapters::Levels()[g].size());
        for (std::size_t i = 0; i < counts[g].size(); ++i) {
            const std::string level = std::to_string(g) + ":" + std::to_string(i);
            SCOPED_TRACE(level);
            // Any log event counts as the warning, so an unrelated message in the first 0.1
            // seconds would fail the check on the last phase.
            auto warned = [&](int phase) {
                Events events = Sim({"--level", level, "--practice", std::to_string(phase), "--until", "0.1"},
                                    folder / "events.jsonl");
                return !Select(events, "log").empty();
            };
            // The last phase offered starts as asked; one more is past the boss's last.
            EXPECT_FALSE(warned(counts[g][i] - 1));
            // Phases count from 0: with a count of 3, phase 2 must start quietly and phase 3 must
            // warn.
            EXPECT_TRUE(warned(counts[g][i]));
        }
    }
}

}  // namespace
