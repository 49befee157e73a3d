/*
 * Fills a world in one pass: layer collisions and sound first, then the templates, then the scenes
 * by name; template order matters, because later templates look up earlier ones.
 */
#include "content/RegisterGame.h"

#include "content/BootScene.h"
#include "content/BossTemplates.h"
#include "content/BulletTemplates.h"
#include "content/CellBulletTemplates.h"
#include "content/CreditsScene.h"
#include "content/GameScene.h"
#include "content/Layers.h"
#include "content/MainMenuScene.h"
#include "content/PlayerTemplate.h"
#include "content/SoundSetup.h"
#include "content/StoryScenes.h"
#include "content/TutorialScene.h"
#include "engine/World.h"

namespace content {

void RegisterGame(engine::World& world) {
    Layers::SetUpBattleCollisions(world);
    SoundSetup::CreateMixer(world);
    SoundSetup::CreateTemplates(world);
    // The player and the bosses point at the shared bullet templates, so those come first.
    BulletTemplates::Create(world);
    // SpiderMageTemplate::Equip looks up the shared Flame by name for its bomb fire, so this must
    // run before the bosses are made.
    CellBulletTemplates::Create(world);
    // Dereferences the BulletTemplates::Player lookup at once, for both the real and the fake
    // shot.
    PlayerTemplate::Create(world);
    BossTemplates::Create(world);
    TutorialScene::CreateTemplates(world);
    // Register receives the Build functions themselves, uncalled, so no scene is built here.
    world.Scenes().Register(BootScene::Name, BootScene::Build);
    world.Scenes().Register(GameScene::Name, GameScene::Build);
    world.Scenes().Register(MainMenuScene::Name, MainMenuScene::Build);
    world.Scenes().Register(StoryScenes::Intro, StoryScenes::BuildIntro);
    world.Scenes().Register(StoryScenes::Outro, StoryScenes::BuildOutro);
    world.Scenes().Register(CreditsScene::Name, CreditsScene::Build);
    world.Scenes().Register(TutorialScene::Name, TutorialScene::Build);
}

}  // namespace content
