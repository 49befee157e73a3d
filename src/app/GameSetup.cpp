#include "app/GameSetup.h"

#include <cstdlib>

#include "app/CommandLineError.h"
#include "content/DemoScene.h"
#include "engine/SpriteCatalog.h"
#include "engine/World.h"

namespace app {

const char* const GameSetup::StartScene = content::DemoScene::Name;

std::filesystem::path GameSetup::AssetsDirectory() {
    if (const char* overridden = std::getenv("RINGBOUND_ASSETS")) return overridden;
    return RINGBOUND_ASSETS_DIR;
}

std::filesystem::path GameSetup::FontFile() { return AssetsDirectory() / "fonts" / "DejaVuSans.ttf"; }

void GameSetup::Prepare(engine::World& world, const std::string& scene) {
    if (engine::SpriteCatalog::Shared().All().empty())
        engine::SpriteCatalog::SetShared(engine::SpriteCatalog::Load(AssetsDirectory() / "sprites"));

    world.Scenes().Register(content::DemoScene::Name, content::DemoScene::Build);

    if (!world.Scenes().IsRegistered(scene)) throw CommandLineError("there is no scene named \"" + scene + "\"");
    world.Scenes().LoadNow(scene);
}

}  // namespace app
