#pragma once

#include <filesystem>
#include <functional>

namespace engine {

// Files the player carries in and out of the game (the progress file). Where the player sees
// the game's folders, the game writes and reads them in place and nobody listens here. A
// platform without such folders (a browser page) listens: it hands each file the game wrote
// for the player over (a download), and asks the player for a file before the game reads
// one (a file picker), putting the chosen file where the game reads it.
class FileHandover {
public:
    using Ready = std::function<void()>;
    using Offer = std::function<void(const std::filesystem::path& written)>;
    using Ask = std::function<void(const std::filesystem::path& wanted, Ready ready)>;

    // Empty ones clear them. Set once at start.
    static void Listen(Offer offer, Ask ask);

    // The game has written `file` for the player.
    static void Written(const std::filesystem::path& file);
    // Calls `ready` once `file` holds what the player chose: at once when nobody listens,
    // later (or never, when the player gives up) when the platform asks the player.
    static void Fetch(const std::filesystem::path& file, Ready ready);
};

}  // namespace engine
