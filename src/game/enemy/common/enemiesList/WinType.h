#pragma once

namespace enemy::common::enemiesList {

// The grade of a won level: the player's hit points left when the boss died.
// Saved as its integer value.
enum class WinType {
    None = 0,  // not won
    Bronze = 1,
    Silver = 2,
    Gold = 3,
};

// The grade of a win with this many hit points left; counts past the scale keep to its ends.
WinType WinTypeFromHealthCount(int playerHealthCount);

// The grade's name as players read it: "None", "Bronze", "Silver", "Gold".
const char* ToString(WinType winType);

}  // namespace enemy::common::enemiesList
