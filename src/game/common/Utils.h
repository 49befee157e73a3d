#pragma once

namespace common {

class Utils {
public:
    // Signed degrees from one cell to a neighbouring one, also across the 0/360
    // seam: 330 -> 0 is +30, 0 -> 330 is -30.
    static int DirectedAngleBetween(int fromAngle, int toAngle);
};

}  // namespace common
