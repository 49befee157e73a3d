#include "content/GameScene.h"

#include "content/PlayerTemplate.h"
#include "content/SoundSetup.h"
#include "engine/Camera.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextRenderer.h"
#include "engine/World.h"
#include "game/battle/CameraRatioController.h"
#include "game/battle/FrameRateController.h"
#include "game/battle/GameController.h"
#include "game/common/FieldPositionHelper.h"
#include "game/control/controllers/KeyboardController.h"
#include "game/enemy/common/enemiesList/EnemiesList.h"
#include "game/player/Player.h"
#include "game/ui/BattleStatusText.h"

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
    AddStatusText(world, controller);
    auto* levels = enemy::common::enemiesList::EnemiesList::Instance();
    SoundSetup::AddBattleSounds(world, levels ? levels->GetCurrentEnemyGroupId() : 0, controller);
}

void GameScene::AddStatusText(engine::World& world, battle::GameController& controller) {
    auto& hud = world.CreateObject("Status");
    auto line = [&](const char* name, engine::Vec2 anchor, engine::Vec2 offset, float size) -> engine::TextRenderer& {
        auto& text = hud.CreateChild(name).AddComponent<engine::TextRenderer>();
        text.anchor = anchor;
        text.pivot = anchor;
        text.offset = offset;
        text.fontSize = size;
        return text;
    };
    auto& status = hud.AddComponent<ui::BattleStatusText>();
    status.gameController = controller;
    // One above the other in the middle: side by side they run into each other on
    // screens narrower than 9:16, where the boss's line alone takes most of the width.
    status.enemyText = line("Enemy", {0.5f, 1}, {0, -20}, 30);
    status.playerText = line("Player", {0.5f, 1}, {0, -60}, 30);
    // The win line with its grade and both keys is the longest: smaller, it fits screens down to 9:20.
    auto& outcome = line("Outcome", {0.5f, 0}, {0, 120}, 22);
    outcome.color = {1, 0.86f, 0.45f, 1};
    status.outcomeText = outcome;
}

}  // namespace content
