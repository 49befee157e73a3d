/*
 * Assembles a battle in order of dependency. The arena stage yields the player, the game
 * controller is given that player, and the controls, panels and sounds are then attached to one or
 * both of them.
 */
#include "content/GameScene.h"

#include "content/ArenaStage.h"
#include "content/SoundSetup.h"
#include "content/TouchControls.h"
#include "content/ui/BattleScreens.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "game/battle/GameController.h"
#include "game/battle/LevelRecordKeeper.h"
#include "game/control/controllers/KeyboardController.h"
#include "game/enemy/common/enemiesList/EnemiesList.h"
#include "game/player/Player.h"

namespace content {

void GameScene::Build(engine::World& world) {
    auto& player = ArenaStage::Build(world);

    // Clones the boss on creation, before any screen could lock the fighters.
    auto& controller = world.CreateObject("GameController").AddComponent<battle::GameController>();
    controller.player = player;
    // The keeper sits on the controller's own object, so the two share one lifetime.
    controller.Object().AddComponent<battle::LevelRecordKeeper>().gameController = controller;
    world.CreateObject("KeyboardController").AddComponent<control::controllers::KeyboardController>().controllablePlayer =
        player;
    TouchControls::Build(world, player);
    ui::BattleScreens::Build(world, controller);
    // With no level list the sounds are set up for enemy group 0 instead of the current one.
    auto* levels = enemy::common::enemiesList::EnemiesList::Instance();
    SoundSetup::AddBattleSounds(world, levels ? levels->GetCurrentEnemyGroupId() : 0, controller);
}

}  // namespace content
