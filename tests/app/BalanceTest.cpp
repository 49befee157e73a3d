/*
 * Pins down how the outcome of simulated fights is read, summed up and gathered. A printed line
 * becomes a summary, summaries added to a table become one Markdown row per level, boss and skill,
 * and a batch of jobs hands back what each printed and its exit code. The three parts are tested
 * apart and share no state.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/BalanceTable.h"
#include "app/ParallelRuns.h"

namespace {

// A line that will not parse fails the test with its text, and a default summary takes its place
// so that the caller can go on.
app::SimSummary Summary(const char* line) {
    auto summary = app::SimSummary::Parse(line);
    EXPECT_TRUE(summary) << line;
    return summary.value_or(app::SimSummary{});
}

TEST(SimSummary, ReadsTheSimsLineAndRefusesBrokenOnes) {
    const app::SimSummary won =
        Summary("outcome=win grade=Silver game_seconds=46.467 wall_seconds=0.023 ratio=2059.1 hits=1\n");
    EXPECT_EQ(won.outcome, "win");
    EXPECT_EQ(won.grade, "Silver");
    EXPECT_DOUBLE_EQ(won.gameSeconds, 46.467);
    EXPECT_EQ(won.hits, 1);
    // In turn: nothing at all, the hits left out, a time that is no number, and a first key that
    // matches only inside a longer word.
    for (const char* broken : {"", "outcome=win grade=Gold game_seconds=4", "outcome=win grade=Gold game_seconds=x hits=0",
                               "Xoutcome=win grade=Gold game_seconds=4 hits=0"})
        EXPECT_FALSE(app::SimSummary::Parse(broken)) << broken;
}

TEST(BalanceTable, SumsUpEachLevelAndSkill) {
    app::BalanceTable table;
    table.Add("0:0", "WolfMage", 1, Summary("outcome=win grade=Gold game_seconds=40 hits=0"));
    table.Add("0:0", "WolfMage", 0.5, Summary("outcome=win grade=Bronze game_seconds=50 hits=2"));
    table.Add("0:0", "WolfMage", 1, Summary("outcome=win grade=Silver game_seconds=44 hits=1"));
    table.Add("0:0", "WolfMage", 0.5, Summary("outcome=loss grade=- game_seconds=20 hits=3"));
    table.Add("0:0", "WolfMage", 0.5, Summary("outcome=none grade=- game_seconds=600 hits=1"));
    table.Add("0:0", "WolfMage", 0.5, std::nullopt);
    table.Add("0:0", "WolfMage", 0.5, Summary("outcome=win grade=Gold game_seconds=60 hits=0"));
    // The figures of a fight count decided ones, lost ones too: at skill 0.5 the times 20, 50 and
    // 60 give median 50, and 2 + 3 + 0 hits over three fights give 1.7. The run without a winner
    // and the one without a summary only raise the total and the undecided.
    EXPECT_EQ(table.Markdown(),
              "| Level | Boss | Skill | Wins | Gold / Silver / Bronze | Fight (s): median, longest | Hits per fight |\n"
              "|---|---|---|---|---|---|---|\n"
              "| 0:0 | WolfMage | 1 | 2/2 | 1 / 1 / 0 | 42, 44 | 0.5 |\n"
              "| 0:0 | WolfMage | 0.5 | 2/5 (2 undecided) | 1 / 0 / 1 | 50, 60 | 1.7 |\n");
}

TEST(ParallelRuns, KeepsEachOutputWithItsErrorsAndExitCodeInOrder) {
    std::vector<app::ParallelRuns::Run> runs;
    int changedByARun = 0;
    for (int i = 0; i < 5; ++i)
        runs.push_back([i, &changedByARun] {
            // The later ones finish first.
            std::this_thread::sleep_for(std::chrono::milliseconds(10 * (5 - i)));
            std::printf("run %d\n", i);
            // Standard output may be buffered while standard error is not, so without the flush
            // "said" could come before "run".
            std::fflush(stdout);
            std::fprintf(stderr, "said\n");
            changedByARun += 1 + i;
            std::printf("saw %d\n", changedByARun);
            return i;
        });
    runs.push_back([]() -> int { throw std::runtime_error("no way on"); });
    const auto results = app::ParallelRuns::RunAll(runs, 3);
    ASSERT_EQ(results.size(), runs.size());
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(results[i].output, "run " + std::to_string(i) + "\nsaid\nsaw " + std::to_string(1 + i) + "\n")
            << "standard output and error as they came; each run starts from the process as it was";
        EXPECT_EQ(results[i].exitCode, i);
    }
    EXPECT_EQ(changedByARun, 0) << "nothing a run changes reaches this process";
    EXPECT_EQ(results.back().exitCode, 1) << "a run that throws fails";
    EXPECT_EQ(results.back().output, "ringbound: no way on\n");
}

}  // namespace
