/*
 * Subtracts two ring angles, reading a 0 as 360 when the other angle is 180 or more.
 */
#include "game/common/Utils.h"

namespace common {

int Utils::DirectedAngleBetween(int fromAngle, int toAngle) {
    int to = (toAngle == 0 && fromAngle >= 180) ? 360 : toAngle;
    int from = (fromAngle == 0 && toAngle >= 180) ? 360 : fromAngle;
    return to - from;
}

}  // namespace common
