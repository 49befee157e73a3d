/*
 * Converts between hit points, grades and names. The clamp makes the cast land on a declared
 * grade: 5 gives Gold, 2 gives Silver, -1 gives None.
 */
#include "game/enemy/common/enemiesList/WinType.h"

#include <algorithm>

namespace enemy::common::enemiesList {

WinType WinTypeFromHealthCount(int playerHealthCount) {
    return static_cast<WinType>(
        std::clamp(playerHealthCount, static_cast<int>(WinType::None), static_cast<int>(WinType::Gold)));
}

const char* ToString(WinType winType) {
    switch (winType) {
        case WinType::Bronze: return "Bronze";
        case WinType::Silver: return "Silver";
        case WinType::Gold: return "Gold";
        case WinType::None: break;
    }
    // Reached by None and by any value outside the enum.
    return "None";
}

}  // namespace enemy::common::enemiesList
