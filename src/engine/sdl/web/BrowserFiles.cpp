#include "engine/sdl/web/BrowserFiles.h"

#include <utility>

#include <emscripten.h>

#include "engine/FileHandover.h"

namespace engine::sdl {

namespace {

// What to do once the player's chosen file is in place; the latest request wins.
FileHandover::Ready& ThePicked() {
    static FileHandover::Ready picked;
    return picked;
}

}  // namespace

void BrowserFiles::HandOverThroughThePage() {
    FileHandover::Listen(
        [](const std::filesystem::path& written) {
            EM_ASM({ if (Module.ringboundOffer) Module.ringboundOffer(UTF8ToString($0)); }, written.string().c_str());
        },
        [](const std::filesystem::path& wanted, FileHandover::Ready ready) {
            ThePicked() = std::move(ready);
            EM_ASM({ if (Module.ringboundAsk) Module.ringboundAsk(UTF8ToString($0)); }, wanted.string().c_str());
        });
}

}  // namespace engine::sdl

// The page calls this when the file the player picked has been written where the game asked for it.
extern "C" EMSCRIPTEN_KEEPALIVE void ringbound_file_picked() {
    if (auto picked = std::exchange(engine::sdl::ThePicked(), nullptr)) picked();
}
