/*
 * Turns the text of single runs into totals by level and skill, and those into a Markdown table.
 * SimSummary::Parse picks name=value fields out of a run's output, Add counts the summary in the
 * row for its level and skill, and Markdown works out medians and averages when asked. A run
 * without a win or a loss counts among the runs but stays out of the times and hits, so the
 * averages are over ended fights only.
 */
#include "app/BalanceTable.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace app {

namespace {

// A match counts only at the start of a word: "seconds" inside "game_seconds=46.467" has an
// underscore before it and is passed over. The value runs to the next space or newline, or to the
// end of the text, and may be empty.
std::optional<std::string> Field(const std::string& text, const std::string& name) {
    const std::string key = name + "=";
    std::size_t at = 0;
    while ((at = text.find(key, at)) != std::string::npos) {
        if (at == 0 || text[at - 1] == ' ' || text[at - 1] == '\n') {
            const std::size_t begin = at + key.size();
            return text.substr(begin, text.find_first_of(" \n", begin) - begin);
        }
        at += key.size();
    }
    return std::nullopt;
}

std::string Format(const char* format, double value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

std::optional<SimSummary> SimSummary::Parse(const std::string& text) {
    auto outcome = Field(text, "outcome");
    auto grade = Field(text, "grade");
    auto seconds = Field(text, "game_seconds");
    auto hits = Field(text, "hits");
    if (!outcome || !grade || !seconds || !hits) return std::nullopt;
    SimSummary summary;
    summary.outcome = *outcome;
    summary.grade = *grade;
    try {
        summary.gameSeconds = std::stod(*seconds);
        summary.hits = std::stoi(*hits);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return summary;
}

BalanceTable::Row& BalanceTable::RowFor(const std::string& level, const std::string& boss, double skill) {
    // Skills are compared exactly, so the runs of one row must all pass the very same double.
    for (Row& row : _rows)
        if (row.level == level && row.skill == skill) return row;
    // The reference is good only until another row is added, as the vector may then move its rows.
    Row& row = _rows.emplace_back();
    row.level = level;
    row.boss = boss;
    row.skill = skill;
    return row;
}

void BalanceTable::Add(const std::string& level, const std::string& boss, double skill,
                       const std::optional<SimSummary>& run) {
    Row& row = RowFor(level, boss, skill);
    ++row.runs;
    if (!run || (run->outcome != "win" && run->outcome != "loss")) {
        ++row.undecided;
        return;
    }
    row.hits += run->hits;
    row.fightSeconds.push_back(run->gameSeconds);
    if (run->outcome != "win") return;
    ++row.wins;
    row.gold += run->grade == "Gold";
    row.silver += run->grade == "Silver";
    row.bronze += run->grade == "Bronze";
}

std::string BalanceTable::Markdown() const {
    std::ostringstream out;
    out << "| Level | Boss | Skill | Wins | Gold / Silver / Bronze | Fight (s): median, longest | Hits per fight |\n"
        << "|---|---|---|---|---|---|---|\n";
    for (const Row& row : _rows) {
        std::vector<double> seconds = row.fightSeconds;
        std::sort(seconds.begin(), seconds.end());
        const int ended = static_cast<int>(seconds.size());
        std::string fight = "-";
        std::string hits = "-";
        // Without an ended fight both dashes stay, and nothing is divided by zero.
        if (ended > 0) {
            // For 40, 50, 60 and 80 the median is (50 + 60) / 2 = 55; an odd count takes the
            // middle value.
            const double median = ended % 2 ? seconds[ended / 2] : (seconds[ended / 2 - 1] + seconds[ended / 2]) / 2;
            fight = Format("%.0f", median) + ", " + Format("%.0f", seconds.back());
            hits = Format("%.1f", static_cast<double>(row.hits) / ended);
        }
        std::string wins = std::to_string(row.wins) + "/" + std::to_string(row.runs);
        if (row.undecided > 0) wins += " (" + std::to_string(row.undecided) + " undecided)";
        out << "| " << row.level << " | " << row.boss << " | " << Format("%g", row.skill) << " | " << wins << " | "
            << row.gold << " / " << row.silver << " / " << row.bronze << " | " << fight << " | " << hits << " |\n";
    }
    return out.str();
}

}  // namespace app
