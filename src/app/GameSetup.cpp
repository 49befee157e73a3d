/*
 * Finds the game's files, loads its shared catalogues and brings a world to its first scene. Open
 * sets the order: sprites, audio and texts, then registration, then the start scene and, when
 * another was asked for, a request for that one. The catalogues belong to the process, so a later
 * Open reads only those still empty, though it picks the language again. Broken sprites stop the
 * run; a broken audio manifest only costs the sound.
 */
#include "app/GameSetup.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <SDL.h>

#include "app/CommandLineError.h"
#include "app/Utf8Path.h"
#include "content/BootScene.h"
#include "content/GameScene.h"
#include "content/RegisterGame.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/SpriteCatalog.h"
#include "engine/audio/AudioCatalog.h"
#include "engine/World.h"
#include "game/enemy/common/enemiesList/EnemiesList.h"

namespace app {

namespace {

// The user's languages, most wanted first, as the C library would read them.
std::vector<std::string> SystemLanguages() {
    std::vector<std::string> languages;
    if (const char* list = std::getenv("LANGUAGE")) {
        std::string text = list;
        // With de::en this yields de and en: the empty entry is skipped, and after the last one
        // start becomes size + 1, which ends the loop.
        for (std::size_t start = 0; start <= text.size();) {
            std::size_t end = std::min(text.find(':', start), text.size());
            if (end > start) languages.push_back(text.substr(start, end - start));
            start = end + 1;
        }
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) languages.emplace_back(value);
    return languages;
}

// The folder of the running program, empty when the system cannot tell.
std::filesystem::path ProgramFolder() {
    // SDL hands over ownership of this string, so it is copied into the path before being freed.
    char* base = SDL_GetBasePath();
    if (!base) return {};
    std::filesystem::path folder = Utf8Path(base);
    SDL_free(base);
    return folder;
}

}  // namespace

const char* const GameSetup::StartScene = content::BootScene::Name;

std::filesystem::path GameSetup::AssetsDirectory() {
    // Kept for the life of the process, so a change to RINGBOUND_ASSETS after the first call has
    // no effect.
    static const std::filesystem::path found = FindAssets(std::getenv("RINGBOUND_ASSETS"), ProgramFolder());
    return found;
}

std::filesystem::path GameSetup::FindAssets(const char* overridden, const std::filesystem::path& programFolder) {
    // Taken as given, without looking whether the folder exists.
    if (overridden && *overridden) return overridden;
    if (!programFolder.empty()) {
        // An installed program: bin/games beside share/games/ringbound under the same prefix, so a
        // moved prefix keeps working; the Windows zip keeps the assets beside the program.
        for (const auto& candidate : {programFolder / ".." / "share" / "games" / "ringbound", programFolder / "assets"}) {
            std::error_code error;
            // A folder counts only if it holds sprites. The error code makes a missing one answer
            // false instead of throwing, and normalizing turns /usr/games/../share/games/ringbound
            // into /usr/share/games/ringbound.
            if (std::filesystem::is_directory(candidate / "sprites", error)) return candidate.lexically_normal();
        }
    }
    return RINGBOUND_ASSETS_DIR;
}

std::filesystem::path GameSetup::LocaleDirectory() {
    if (const char* overridden = std::getenv("RINGBOUND_LOCALE")) return overridden;
    const std::filesystem::path installed = AssetsDirectory() / "locale";
    std::error_code error;
    // One catalogue is enough; a folder without any falls through to the build's. If the folder
    // cannot be opened, the iterator starts at its end and the loop is skipped.
    for (const auto& item : std::filesystem::directory_iterator(installed, error))
        if (item.path().extension() == engine::Localization::CatalogueExtension) return installed;
    return RINGBOUND_LOCALE_DIR;
}

std::filesystem::path GameSetup::FontFile() { return AssetsDirectory() / "fonts" / "DejaVuSans.ttf"; }

std::filesystem::path GameSetup::BoldFontFile() { return AssetsDirectory() / "fonts" / "DejaVuSans-Bold.ttf"; }

void GameSetup::LoadSprites() {
    if (engine::SpriteCatalog::Shared().All().empty())
        engine::SpriteCatalog::SetShared(engine::SpriteCatalog::Load(AssetsDirectory() / "sprites"));
}

void GameSetup::LoadTexts() {
    auto& texts = engine::Localization::Instance();
    if (texts.AvailableLocales().empty()) texts.LoadFolder(LocaleDirectory());
    texts.SelectPreferred(SystemLanguages());
}

void GameSetup::LoadAudio() {
    if (!engine::audio::AudioCatalog::Shared().All().empty()) return;
    try {
        engine::audio::AudioCatalog::SetShared(engine::audio::AudioCatalog::Load(AssetsDirectory() / "audio"));
    } catch (const std::runtime_error& error) {
        engine::Log::Warning(std::string("audio: ") + error.what() + "; the game plays silent");
    }
}

void GameSetup::Open(engine::World& world, const std::string& scene, LevelChoice level) {
    LoadSprites();
    LoadAudio();
    LoadTexts();
    content::RegisterGame(world);
    // The name can be checked only once RegisterGame has run, and a wrong one is refused before
    // any scene opens.
    if (!world.Scenes().IsRegistered(scene)) throw CommandLineError("there is no scene named \"" + scene + "\"");

    // Every run begins with the start scene's long-lived objects; it hands over to the main menu unless
    // another scene is asked for, which then opens at the end of the first frame instead.
    world.Scenes().LoadNow(content::BootScene::Name);
    if (scene == content::BootScene::Name) return;
    world.Scenes().Load(scene);
    if (scene != content::GameScene::Name) return;
    auto* levels = enemy::common::enemiesList::EnemiesList::Instance();
    if (levels) levels->SetCurrentEnemy(level.group, level.level);
    // The choice is read back, so a level the list did not take on ends in an error, as does a
    // missing list.
    if (!levels || levels->GetCurrentEnemyGroupId() != level.group || levels->GetCurrentEnemyId() != level.level)
        throw CommandLineError("there is no level " + std::to_string(level.group) + ":" + std::to_string(level.level));
}

}  // namespace app
