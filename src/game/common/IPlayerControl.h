#pragma once

namespace common {

// What the input steers: each call asks for one step along the ring. The
// steered side decides whether a step can happen, so a call may come every frame.
class IPlayerControl {
public:
    virtual ~IPlayerControl() = default;

    virtual void GoLeft() = 0;
    virtual void GoRight() = 0;
};

}  // namespace common
