#pragma once

#include "rx/Observable.h"
#include "rx/ObservableValue.h"

namespace engine {

class World;

// The running program as the game sees it: the game may ask it to close, and
// hears when it loses the player's attention (the window's focus, the phone's
// foreground) and gets it back.
class Application {
public:
    explicit Application(World&) {}

    void Quit() { _quitting = true; }
    bool IsQuitting() const { return _quitting; }

    bool IsFocused() const { return _focused.Value(); }
    // The backend's word; each change is told once.
    void SetFocused(bool focused) { _focused.Set(focused); }
    // The current state at once, then every change.
    rx::Observable<bool> ObserveFocus() const { return _focused.AsObservable(); }

private:
    bool _quitting = false;
    rx::ObservableValue<bool> _focused{true};
};

}  // namespace engine
