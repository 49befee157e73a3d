#pragma once

#include <set>
#include <string>

#include "game/enemy/common/enemiesList/WinType.h"

namespace enemy::common::enemiesList {

// The levels whose stored grade was earned below full game speed, kept beside the
// grades (never inside them) as a JSON list of "CHAPTER:LEVEL" under AssistedKey.
// A slower win that raises a level's grade marks it; a full-speed win at least as
// good as the stored grade clears the mark. A damaged list reads as no marks, with
// one warning, and entries that are not "CHAPTER:LEVEL" are passed over.
class AssistedGrades {
public:
    static constexpr const char* AssistedKey = "assistedGrades";

    static bool IsAssisted(int groupId, int enemyId);
    // After a win of grade `won` at the given speed over the `stored` grade (before this win).
    static void OnWin(int groupId, int enemyId, WinType won, WinType stored, bool atFullSpeed);

    AssistedGrades() = delete;

private:
    static std::set<std::string> Read();
    static void Write(const std::set<std::string>& levels);
};

}  // namespace enemy::common::enemiesList
