#pragma once

#include <filesystem>
#include <string>

#include "app/LevelChoice.h"

namespace engine {
class World;
}

namespace app {

// What every command does before running a world: find the assets, read the
// sprite manifest, register the game and open its first scene.
class GameSetup {
public:
    // The scene a plain run opens.
    static const char* const StartScene;

    // FindAssets for this process, looked up once.
    static std::filesystem::path AssetsDirectory();
    // A non-empty `overridden` (RINGBOUND_ASSETS); else share/games/ringbound under the prefix of
    // an installed program, or the assets folder beside it; else the source tree's assets folder
    // (empty in a build for a package).
    static std::filesystem::path FindAssets(const char* overridden, const std::filesystem::path& programFolder);
    // RINGBOUND_LOCALE from the environment; else the compiled catalogues installed in the
    // assets' locale folder; else where the build put them (none in a build for a package).
    static std::filesystem::path LocaleDirectory();
    static std::filesystem::path FontFile();
    static std::filesystem::path BoldFontFile();

    // Reads the sprite manifest once per process; throws std::runtime_error for broken assets.
    static void LoadSprites();
    // Reads the clip manifest once per process; without one the game plays silent, with a warning.
    static void LoadAudio();
    // Reads the text catalogues once per process; each run then starts in the
    // system's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) when it is offered.
    static void LoadTexts();
    // Loads the sprites and texts, registers the game and opens the scene. Every scene is
    // reached through the start scene, which makes the run's long-lived objects and opens
    // the main menu; the scene asked for opens one frame later. For the battle ("Game")
    // `level` becomes current before it begins.
    // Throws CommandLineError for an unknown scene.
    static void Open(engine::World& world, const std::string& scene, LevelChoice level = {});
};

}  // namespace app
