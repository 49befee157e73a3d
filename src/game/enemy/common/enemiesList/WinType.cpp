#include "game/enemy/common/enemiesList/WinType.h"

#include <algorithm>

namespace enemy::common::enemiesList {

WinType WinTypeFromHealthCount(int playerHealthCount) {
    return static_cast<WinType>(
        std::clamp(playerHealthCount, static_cast<int>(WinType::None), static_cast<int>(WinType::Gold)));
}

bool IsKnownWinType(WinType winType) { return winType >= WinType::None && winType <= WinType::Gold; }

}  // namespace enemy::common::enemiesList
