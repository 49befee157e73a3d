#pragma once

#include <functional>

namespace engine {

// Where the files the game writes sit in memory until the platform copies them to lasting
// storage, the platform listens here: every finished write of the preferences (and their
// backup) and of analytics calls AfterWrite(). Nobody listens by default.
class StorageSync {
public:
    using Listener = std::function<void()>;

    // Empty clears it. Set once at start, before anything writes.
    static void Listen(Listener listener);
    static void AfterWrite();
};

}  // namespace engine
