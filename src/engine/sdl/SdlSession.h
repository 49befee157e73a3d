#pragma once

namespace engine::sdl {

// SDL with its image and font libraries, initialised for the lifetime of this
// object. Every other SDL object must be gone before it ends.
class SdlSession {
public:
    // Offscreen drawing (screenshots, tests) needs no video driver and no display.
    enum class Mode { Window, Offscreen };

    explicit SdlSession(Mode mode);
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
};

}  // namespace engine::sdl
