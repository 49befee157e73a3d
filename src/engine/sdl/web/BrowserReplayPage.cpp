/*
 * Passes both calls on to functions the page puts on Module, and does nothing where the page has
 * not defined them.
 */
#include "engine/sdl/web/BrowserReplayPage.h"

#include <emscripten.h>

namespace engine::sdl {

void BrowserReplayPage::Open(const std::filesystem::path& replay) {
    EM_ASM({ if (Module.ringboundWatchReplay) Module.ringboundWatchReplay(UTF8ToString($0)); },
           replay.string().c_str());
}

void BrowserReplayPage::Close() {
    EM_ASM({ if (Module.ringboundLeaveReplay) Module.ringboundLeaveReplay(); });
}

}  // namespace engine::sdl
