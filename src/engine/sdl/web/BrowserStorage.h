#pragma once

namespace engine::sdl {

// The page keeps the preferences folder in the browser's database (IndexedDB): it loads the
// folder before the game starts, and this makes every finished write of the game copy the
// folder back, so a closed tab keeps all that was saved before it.
class BrowserStorage {
public:
    static void PersistAfterEachWrite();
};

}  // namespace engine::sdl
