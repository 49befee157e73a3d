#pragma once

namespace common {

// Something a screen can freeze: the player, the boss, and the player's own movement and shooting.
class ILockable {
public:
    virtual ~ILockable() = default;

    virtual bool IsLocked() const = 0;
    virtual void SetIsLocked(bool isLocked) = 0;
};

}  // namespace common
