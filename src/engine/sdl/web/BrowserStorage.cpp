#include "engine/sdl/web/BrowserStorage.h"

#include <emscripten.h>

#include "engine/StorageSync.h"

namespace engine::sdl {

void BrowserStorage::PersistAfterEachWrite() {
    // The page's ringboundPersist() copies the folder to the database, one copy at a time.
    StorageSync::Listen([] { EM_ASM({ if (Module.ringboundPersist) Module.ringboundPersist(); }); });
}

}  // namespace engine::sdl
