/*
 * Keeps one level's totals and bests up to date, after a battle or when merged with another
 * record. AddBattle reports a new best, TakeBetter a change in any field.
 */
#include "game/enemy/common/enemiesList/LevelRecord.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace enemy::common::enemiesList {

namespace {

// Lower is better; an unset value is the worst of all.
template <class T>
bool TakeLower(std::optional<T>& kept, const std::optional<T>& offered) {
    if (!offered || (kept && *kept <= *offered)) return false;
    kept = offered;
    return true;
}

template <class T>
bool TakeHigher(T& kept, T offered) {
    if (offered <= kept) return false;
    kept = offered;
    return true;
}

}  // namespace

std::string LevelRecord::FormatTime(double seconds) {
    // Rounding to whole tenths first lets the carry reach the minutes: 59.96 becomes 600 tenths
    // and shows as 1:00.0, not 0:60.0.
    long tenths = std::lround(std::max(seconds, 0.0) * 10);
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld.%ld", tenths / 600, tenths / 10 % 60, tenths % 10);
    return text;
}

bool LevelRecord::AddBattle(bool won, double timeInSec, int hits) {
    ++attempts;
    totalTimeInSec += timeInSec;
    if (!won) return false;
    ++wins;
    // Both calls run before their results are joined, as || would skip the hits of a faster win.
    bool faster = TakeLower(bestTimeInSec, std::optional<double>(timeInSec));
    bool cleaner = TakeLower(fewestHits, std::optional<int>(hits));
    return faster || cleaner;
}

bool LevelRecord::TakeBetter(const LevelRecord& other) {
    // Counts take the higher value and are not summed, so 3 and 5 attempts give 5 and merging the
    // same record again changes nothing.
    bool changed = TakeHigher(attempts, other.attempts);
    // The call stands left of ||, so it runs even when an earlier field has already changed.
    changed = TakeHigher(wins, other.wins) || changed;
    changed = TakeLower(bestTimeInSec, other.bestTimeInSec) || changed;
    changed = TakeLower(fewestHits, other.fewestHits) || changed;
    changed = TakeHigher(totalTimeInSec, other.totalTimeInSec) || changed;
    return changed;
}

}  // namespace enemy::common::enemiesList
