#pragma once

#include <optional>
#include <string>

namespace enemy::common::enemiesList {

// What the battles of one level took: how often it was fought and won, its
// fastest win, the fewest hits taken in a win, and all the time spent on it.
// The best fields are set once the level has a win.
struct LevelRecord {
    int attempts = 0;
    int wins = 0;
    std::optional<double> bestTimeInSec;
    std::optional<int> fewestHits;
    double totalTimeInSec = 0;

    // A won battle is a new best when it is the first win, faster than the fastest,
    // or took fewer hits than the fewest.
    bool AddBattle(bool won, double timeInSec, int hits);
    // Keeps the better of each field; true when any field rose.
    bool TakeBetter(const LevelRecord& other);

    bool operator==(const LevelRecord&) const = default;

    // Minutes, seconds and tenths, as the panels show a battle's time: "1:05.3".
    static std::string FormatTime(double seconds);
};

}  // namespace enemy::common::enemiesList
