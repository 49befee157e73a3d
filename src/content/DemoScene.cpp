#include "content/DemoScene.h"

#include <cmath>
#include <string>

#include "engine/Camera.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextRenderer.h"
#include "engine/World.h"
#include "game/battle/CameraRatioController.h"
#include "game/battle/FrameRateController.h"
#include "game/common/BreathingAnimator.h"
#include "game/common/PositionTransform.h"
#include "game/common/SortOrderByYPosition.h"

namespace content {

namespace {

constexpr float OuterRingRadius = 4;
constexpr float InnerRingRadius = 2;
// Shots fly this high above their shadows.
constexpr float ShotHeight = 0.35f;
// The floor is under everything that stands on it.
constexpr int ArenaOrder = -1000;

engine::Vec2 OnCircle(float radius, float angleDegrees) {
    float a = angleDegrees * 3.14159265f / 180;
    return {radius * std::cos(a), radius * std::sin(a)};
}

engine::SpriteRenderer& AddSprite(engine::SceneObject& object, const char* sprite) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = engine::Sprite{sprite};
    return renderer;
}

// Sorts the renderer by the height of `ground`, the point the thing stands on.
void SortBy(engine::SceneObject& ground, engine::SpriteRenderer& renderer, int zOrderOffset) {
    auto& sorter = ground.AddComponent<common::SortOrderByYPosition>();
    sorter.spriteRendererToSort = renderer;
    sorter.zOrderOffset = zOrderOffset;
}

// A logical point on the field and the drawn object that shows it: a shadow on
// the floor and the body, raised by `height` and turned by `rotation`.
void AddStanding(engine::World& world, const std::string& name, engine::Vec2 logical, const char* sprite,
                 const char* shadow, float height, float rotation) {
    auto& point = world.CreateObject(name);
    point.GetTransform().SetPosition(logical);
    auto& drawn = world.CreateObject(name + " view");
    drawn.AddComponent<common::PositionTransform>().parentObject = point;

    auto& shadowObject = drawn.CreateChild("shadow");
    SortBy(drawn, AddSprite(shadowObject, shadow), 0);
    auto& body = drawn.CreateChild("body");
    body.GetTransform().SetLocalPosition({0, height, 0});
    body.GetTransform().SetLocalRotation(rotation);
    SortBy(drawn, AddSprite(body, sprite), 1);
}

// A shot flying along the line from the centre through `angle`: its sprite heads down, so it is turned onto the line.
void AddShot(engine::World& world, const std::string& name, const char* sprite, float radius, float angle,
             bool outwards) {
    AddStanding(world, name, OnCircle(radius, angle), sprite, "shadow", ShotHeight, angle + (outwards ? 90 : -90));
}

}  // namespace

void DemoScene::Build(engine::World& world) {
    auto& cameraObject = world.CreateObject("Main Camera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    cameraObject.AddComponent<battle::FrameRateController>();
    cameraObject.AddComponent<battle::CameraRatioController>().camera = camera;

    AddSprite(world.CreateObject("arena"), "arena").sortingOrder = ArenaOrder;

    auto& boss = world.CreateObject("wolf mage");
    SortBy(boss, AddSprite(boss.CreateChild("shadow"), "shadow_large"), 0);
    auto& bossBody = boss.CreateChild("body");
    SortBy(boss, AddSprite(bossBody, "wolf_mage"), 1);
    bossBody.AddComponent<common::BreathingAnimator>();

    AddStanding(world, "player", OnCircle(OuterRingRadius, 270), "player_back", "shadow", 0, 0);

    AddShot(world, "shot west", "bullet_simple", 2.2f, 200, true);
    AddShot(world, "shot east", "bullet_simple", 1.9f, 335, true);
    AddShot(world, "shot far", "bullet_simple", 3.2f, 110, true);
    AddStanding(world, "spike", OnCircle(InnerRingRadius, 60), "bullet_spike", "shadow", ShotHeight, 0);
    AddShot(world, "hero shot", "player_bullet", 1.7f, 270, false);

    auto& title = world.CreateObject("title").AddComponent<engine::TextRenderer>();
    title.text = "Ringbound";
    title.fontSize = 40;
    title.anchor = {0.5f, 1};
    title.pivot = {0.5f, 1};
    title.offset = {0, -24};
}

}  // namespace content
