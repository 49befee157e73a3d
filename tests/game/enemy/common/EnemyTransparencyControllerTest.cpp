/*
 * Steps a small world with a player and a boss, and checks that the tint on the boss's material
 * follows the player's height. The fixture has already run one frame with the player at y = -5, so
 * each test starts with the player on the near half. A test then moves or removes the player,
 * steps the world and reads the sprite back.
 */
#include "game/enemy/common/EnemyTransparencyController.h"

#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Vector.h"
#include "engine/World.h"

namespace {

using engine::Color;

constexpr Color HalfTransparent{1, 1, 1, 0.5f};

// The boss at the centre and the player below it, on the near half of the arena.
class EnemyTransparencyControllerTest : public ::testing::Test {
protected:
    EnemyTransparencyControllerTest() {
        player.tag = "Player";
        PlacePlayerAt(-5);
        controller.spriteRenderer = sprite;
        world.Step(0.02f);
    }

    void PlacePlayerAt(float y) { player.GetTransform().SetPosition({0, y, 0}); }

    engine::World world;
    engine::SceneObject& player = world.CreateObject("Player");
    engine::SceneObject& boss = world.CreateObject("Boss");
    engine::SpriteRenderer& sprite = boss.AddComponent<engine::SpriteRenderer>();
    enemy::common::EnemyTransparencyController& controller =
        boss.AddComponent<enemy::common::EnemyTransparencyController>();
};

TEST_F(EnemyTransparencyControllerTest, TheBossIsHalfTransparentInTheFrameAfterThePlayerGoesAboveOne) {
    struct Case {
        float playerY;
        Color tint;
    };
    // The rows run on one world, so each starts from the tint the row before left. That makes 1.0
    // after 1.1 a real change back to white, and shows that a height of exactly 1 still counts as
    // the near half.
    for (Case c : {Case{0.9f, Color::White()}, Case{1.1f, HalfTransparent}, Case{1.0f, Color::White()},
                   Case{5.0f, HalfTransparent}, Case{-5.0f, Color::White()}}) {
        SCOPED_TRACE(c.playerY);
        PlacePlayerAt(c.playerY);
        world.Step(0.02f);
        EXPECT_EQ(sprite.materialColor, c.tint);
        EXPECT_EQ(sprite.color, Color::White());
    }
}

TEST_F(EnemyTransparencyControllerTest, ReadsThePlayersWorldHeightOnTheArena) {
    auto& ring = world.CreateObject("Ring");
    // World height is 0.6 + 0.5 = 1.1, above the border, while the local 0.5 alone would be below
    // it.
    ring.GetTransform().SetPosition({0, 0.6f, 0});
    player.SetParent(&ring);
    player.GetTransform().SetLocalPosition({0, 0.5f, 0});
    world.Step(0.02f);

    EXPECT_TRUE(controller.isPlayerOnTopPartOfArena());
    EXPECT_EQ(sprite.materialColor, HalfTransparent);
}

TEST_F(EnemyTransparencyControllerTest, WritesTheTintOnlyWhenThePlayerChangesHalves) {
    constexpr Color Elsewhere{0.2f, 0.3f, 0.4f, 1};
    PlacePlayerAt(2);
    world.Step(0.02f);
    // A colour put in from outside survives the next frame only if the controller leaves the
    // material alone while the player stays on the same half.
    sprite.materialColor = Elsewhere;
    world.Step(0.02f);
    EXPECT_EQ(sprite.materialColor, Elsewhere);

    PlacePlayerAt(0);
    world.Step(0.02f);
    EXPECT_EQ(sprite.materialColor, Color::White());
}

TEST_F(EnemyTransparencyControllerTest, WithThePlayerGoneTheBossTurnsOpaque) {
    PlacePlayerAt(2);
    world.Step(0.02f);
    world.Destroy(player);
    world.Step(0.02f);
    world.Step(0.02f);

    EXPECT_FALSE(controller.isPlayerOnTopPartOfArena());
    EXPECT_EQ(sprite.materialColor, Color::White());
}

}  // namespace
