#pragma once

namespace attacks::bullets::core::state {

// The stages of a bullet's life; the stage builders of Bullet carry the same names.
enum class StateType {
    New = 0,
    Initializing = 1,
    Alive = 2,
    Destroying = 3,
    Destroyed = 4,
};

}  // namespace attacks::bullets::core::state
