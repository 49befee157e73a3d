#include "app/GameSetup.h"

#include <cstdlib>

#include "app/CommandLineError.h"
#include "content/BootScene.h"
#include "content/GameScene.h"
#include "content/RegisterGame.h"
#include "engine/SpriteCatalog.h"
#include "engine/World.h"
#include "game/enemy/common/enemiesList/EnemiesList.h"

namespace app {

const char* const GameSetup::StartScene = content::BootScene::Name;

std::filesystem::path GameSetup::AssetsDirectory() {
    if (const char* overridden = std::getenv("RINGBOUND_ASSETS")) return overridden;
    return RINGBOUND_ASSETS_DIR;
}

std::filesystem::path GameSetup::FontFile() { return AssetsDirectory() / "fonts" / "DejaVuSans.ttf"; }

void GameSetup::LoadSprites() {
    if (engine::SpriteCatalog::Shared().All().empty())
        engine::SpriteCatalog::SetShared(engine::SpriteCatalog::Load(AssetsDirectory() / "sprites"));
}

void GameSetup::Open(engine::World& world, const std::string& scene, LevelChoice level) {
    LoadSprites();
    content::RegisterGame(world);
    if (!world.Scenes().IsRegistered(scene)) throw CommandLineError("there is no scene named \"" + scene + "\"");

    bool isBattle = scene == content::BootScene::Name || scene == content::GameScene::Name;
    world.Scenes().LoadNow(isBattle ? content::BootScene::Name : scene);
    if (!isBattle) return;
    auto* levels = enemy::common::enemiesList::EnemiesList::Instance();
    if (levels) levels->SetCurrentEnemy(level.group, level.level);
    if (!levels || levels->GetCurrentEnemyGroupId() != level.group || levels->GetCurrentEnemyId() != level.level)
        throw CommandLineError("there is no level " + std::to_string(level.group) + ":" + std::to_string(level.level));
}

}  // namespace app
