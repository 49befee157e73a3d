#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

// What `sim` prints about one run: outcome=win grade=Gold game_seconds=46.467 ... hits=0.
struct SimSummary {
    std::string outcome;  // "win", "loss" or "none"
    std::string grade;    // the grade's name of a win, "-" otherwise
    double gameSeconds = 0;
    int hits = 0;

    // None when the text holds no complete summary line.
    static std::optional<SimSummary> Parse(const std::string& text);
};

// The bot's results by level and skill, as a Markdown table: wins, grades,
// the fight's length and the hits taken.
class BalanceTable {
public:
    // A run that gave no summary (it crashed) counts as neither won nor lost.
    void Add(const std::string& level, const std::string& boss, double skill, const std::optional<SimSummary>& run);
    std::string Markdown() const;

private:
    struct Row {
        std::string level;
        std::string boss;
        double skill = 1;
        int runs = 0;
        int wins = 0;
        int gold = 0, silver = 0, bronze = 0;
        int undecided = 0;  // still fighting at the sim's time limit, or no summary
        int hits = 0;
        std::vector<double> fightSeconds;  // of the runs that ended
    };

    Row& RowFor(const std::string& level, const std::string& boss, double skill);

    std::vector<Row> _rows;  // in the order first added
};

}  // namespace app
