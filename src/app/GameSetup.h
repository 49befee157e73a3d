#pragma once

#include <filesystem>
#include <string>

namespace engine {
class World;
}

namespace app {

// What every command does before running a world: find the assets, read the
// sprite manifest, register the scenes and load the first one.
class GameSetup {
public:
    // The scene a plain run opens.
    static const char* const StartScene;

    // RINGBOUND_ASSETS from the environment, or the source tree's assets folder.
    static std::filesystem::path AssetsDirectory();
    static std::filesystem::path FontFile();

    // Throws CommandLineError for an unknown scene, std::runtime_error for broken assets.
    static void Prepare(engine::World& world, const std::string& scene);
};

}  // namespace app
