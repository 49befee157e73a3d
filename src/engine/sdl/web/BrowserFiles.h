#pragma once

namespace engine::sdl {

// The page has no folder the player sees: a file the game writes for the player becomes a
// download, and a file the game reads from the player comes from the page's file picker
// (ringboundOffer and ringboundAsk in web/page-pre.js).
class BrowserFiles {
public:
    static void HandOverThroughThePage();
};

}  // namespace engine::sdl
