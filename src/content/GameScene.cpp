#include "content/GameScene.h"

#include "content/PlayerTemplate.h"
#include "content/SoundSetup.h"
#include "content/TouchControls.h"
#include "content/ui/BattleScreens.h"
#include "engine/Camera.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "game/battle/CameraRatioController.h"
#include "game/battle/FrameRateController.h"
#include "game/battle/GameController.h"
#include "game/common/FieldPositionHelper.h"
#include "game/control/controllers/KeyboardController.h"
#include "game/enemy/common/enemiesList/EnemiesList.h"
#include "game/player/Player.h"

namespace content {

namespace {

// The floor lies under everything that stands or flies over it, the warning marks too.
constexpr int ArenaOrder = -1000;

}  // namespace

void GameScene::Build(engine::World& world) {
    auto& cameraObject = world.CreateObject("Main Camera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    cameraObject.AddComponent<battle::FrameRateController>();
    cameraObject.AddComponent<battle::CameraRatioController>().camera = camera;

    auto& arena = world.CreateObject("Arena").AddComponent<engine::SpriteRenderer>();
    arena.sprite = engine::Sprite{"arena"};
    arena.sortingOrder = ArenaOrder;

    auto& player = *world.Clone(world.Templates().Get(PlayerTemplate::Name)).GetComponent<player::Player>();
    // Created after the player, so the rings are measured from where it stands.
    world.CreateObject("Field").AddComponent<common::FieldPositionHelper>();

    // Clones the boss on creation, before any screen could lock the fighters.
    auto& controller = world.CreateObject("GameController").AddComponent<battle::GameController>();
    controller.player = player;
    world.CreateObject("KeyboardController").AddComponent<control::controllers::KeyboardController>().controllablePlayer =
        player;
    TouchControls::Build(world, player);
    ui::BattleScreens::Build(world, controller);
    auto* levels = enemy::common::enemiesList::EnemiesList::Instance();
    SoundSetup::AddBattleSounds(world, levels ? levels->GetCurrentEnemyGroupId() : 0, controller);
}

}  // namespace content
