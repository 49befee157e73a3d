#pragma once

namespace engine {

class World;

// The running program as the game sees it: the game may ask it to close.
class Application {
public:
    explicit Application(World&) {}

    void Quit() { _quitting = true; }
    bool IsQuitting() const { return _quitting; }

private:
    bool _quitting = false;
};

}  // namespace engine
