#pragma once

namespace common {

// One side of a battle as the other side's bullets see it: a homing bullet gives up on a
// fighter that is out of the fight.
class IFighter {
public:
    virtual ~IFighter() = default;

    // Locked (the battle decided) or out of hit points.
    virtual bool IsOutOfTheFight() const = 0;
};

}  // namespace common
