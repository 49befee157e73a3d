#pragma once

#include <functional>
#include <memory>

namespace engine::sdl {

class SdlGameLoop;

// Runs an SdlGameLoop from the browser's animation frames: one frame of the loop per
// animation frame, and the page gives the browser its turn in between, so nothing waits
// or spins. It keeps `owner` (everything the loop works on) alive while the loop runs.
// A hidden tab reaches the game as an app sent to the background, and the phone's back
// gesture as the back button.
class BrowserFrameDriver {
public:
    // Returns at once; the frames start when the caller has given control back to the browser.
    // `stopped` is called after the loop's End(), when the game quits.
    static void Start(SdlGameLoop& loop, std::shared_ptr<void> owner, std::function<void()> stopped);
};

}  // namespace engine::sdl
