#include "content/ArenaStage.h"

#include "content/Layers.h"
#include "content/PlayerTemplate.h"
#include "engine/Camera.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "game/battle/CameraRatioController.h"
#include "game/battle/FrameRateController.h"
#include "game/battle/CalmFlashes.h"
#include "game/battle/HighContrastHazards.h"
#include "game/common/FieldPositionHelper.h"
#include "game/player/Player.h"

namespace content {

player::Player& ArenaStage::Build(engine::World& world) {
    auto& cameraObject = world.CreateObject("Main Camera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    cameraObject.AddComponent<battle::FrameRateController>();
    cameraObject.AddComponent<battle::CameraRatioController>().camera = camera;

    auto& arena = world.CreateObject("Arena").AddComponent<engine::SpriteRenderer>();
    arena.sprite = engine::Sprite{"arena"};
    arena.sortingOrder = ArenaOrder;
    // With the player's high-contrast bullets the floor steps back and the boss's bullets get an outline.
    auto& contrast = arena.Object().AddComponent<battle::HighContrastHazards>();
    contrast.floor = arena;
    contrast.hurtingLayers = engine::LayerMask::FromLayers({Layers::EnemyBullet, Layers::ShootableBullet});
    contrast.plainSprites = {"shadow", "shadow_large"};
    arena.Object().AddComponent<battle::CalmFlashes>();

    auto& player = *world.Clone(world.Templates().Get(PlayerTemplate::Name)).GetComponent<player::Player>();
    // Created after the player, so the rings are measured from where it stands.
    world.CreateObject("Field").AddComponent<common::FieldPositionHelper>();
    return player;
}

}  // namespace content
