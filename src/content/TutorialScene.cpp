#include "content/TutorialScene.h"

#include "content/ArenaStage.h"
#include "content/PlayerTemplate.h"
#include "content/SortedSprite.h"
#include "content/SoundSetup.h"
#include "content/TouchControls.h"
#include "content/TutorialMageTemplate.h"
#include "content/ui/TutorialScreens.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "game/battle/TutorialGameController.h"
#include "game/common/PositionTransform.h"
#include "game/control/controllers/KeyboardController.h"
#include "game/enemy/TutorialMage.h"
#include "game/player/Player.h"
#include "game/tutorial/PlayerDodgeCounter.h"
#include "game/tutorial/Target.h"

namespace content {

namespace {

// The mark lies on the floor under the player who stands on it.
constexpr int TargetOrder = -900;
// One turn of the mark's ring in two seconds: alive, not hurried.
constexpr float TargetLoopInSec = 2;
// The ghost that shows a way of stepping is the hero, faint.
constexpr engine::Color GhostColour{0.75f, 0.95f, 1, 0.5f};

}  // namespace

// The mark of the cell to shoot from, a template that the shots lesson places.
void TutorialScene::CreateTemplates(engine::World& world) {
    auto& root = world.Templates().Create(TargetTemplate);
    // Placed on its cell of the logical plane; drawn where that cell shows on the squashed arena.
    auto& view = root.CreateChild("view");
    view.AddComponent<common::PositionTransform>().parentObject = root;
    auto& glow = view.CreateChild("glow").AddComponent<engine::SpriteRenderer>();
    glow.sprite = engine::Sprite{"tutorial_target"};
    glow.sortingOrder = TargetOrder;
    auto& ring = view.CreateChild("ring");
    auto& ringSprite = ring.AddComponent<engine::SpriteRenderer>();
    ringSprite.sprite = engine::Sprite{"tutorial_target_ring"};
    ringSprite.sortingOrder = TargetOrder + 1;
    auto& target = root.AddComponent<tutorial::Target>();
    target.oneLoopDuration = TargetLoopInSec;
    target.spinning = ring;
}

namespace {

// The ghost hero on the player's starting cell; its parent stands at the centre, which it walks round.
engine::SceneObject& MakeGhost(engine::World& world) {
    auto& centre = world.CreateObject("MovePreview");
    auto& figure = centre.CreateChild("ghost");
    figure.GetTransform().SetLocalPosition(PlayerTemplate::StartPosition);
    auto& view = figure.CreateChild("view");
    view.AddComponent<common::PositionTransform>().parentObject = figure;
    auto& body = SortedSprite::Add(view, view.CreateChild("body"), "player_back", 1);
    body.color = GhostColour;
    figure.SetActive(false);
    return figure;
}

}  // namespace

void TutorialScene::Build(engine::World& world) {
    auto& player = ArenaStage::Build(world);

    auto& dodges = world.CreateObject("DodgeCounter").AddComponent<tutorial::PlayerDodgeCounter>();
    auto& mage = *world.Clone(world.Templates().Get(TutorialMageTemplate::Name), {0, 0, 0}, 0)
                      .GetComponent<enemy::TutorialMage>();
    dodges.mage = mage;

    auto& controller = world.CreateObject("TutorialGameController").AddComponent<battle::TutorialGameController>();
    controller.player = player;
    controller.enemy = mage;
    world.CreateObject("KeyboardController").AddComponent<control::controllers::KeyboardController>().controllablePlayer =
        player;
    TouchControls::Build(world, player);

    ui::TutorialScreens::Lessons lessons{controller, dodges, world.Templates().Get(TargetTemplate), MakeGhost(world)};
    ui::TutorialScreens::Build(world, lessons);

    // The first chapter's music: the tutorial is the way into it.
    SoundSetup::AddBattleSounds(world, 0);
}

}  // namespace content
