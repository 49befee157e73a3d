#pragma once

namespace engine {

class Input;

// Where input comes from: a window system, or a script in tests and simulations.
class InputBackend {
public:
    virtual ~InputBackend() = default;

    // Called once at the start of each frame to sample keys, touches and screen size into input.
    virtual void Poll(Input& input) = 0;
};

}  // namespace engine
