/*
 * Checks what the bot makes of the things in a running battle. Each test puts circles on chosen
 * layers, steps the world and lets the sight look, then reads threats, pickups, targets and the
 * hero's body from the view. Motion is told by comparing looks, so moves, world steps and looks
 * have to alternate. The kind of a thing follows from which layers collide, which the fixture sets
 * up before the first look.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/BotSight.h"
#include "app/GameSetup.h"
#include "content/BulletTemplates.h"
#include "content/Layers.h"
#include "content/PlayerTemplate.h"
#include "engine/CircleCollider.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "game/attacks/bullets/WarningCircle.h"

namespace {

constexpr float SightFrame = 1.0f / 60;
// Layers of this test's own things, apart from the battle's.
constexpr int PickupLayer = 20;
constexpr int CoverLayer = 21;

// The battle as the sim opens it, the first shot of the wolf still half a second off,
// and things of chosen layers put on the arena by hand.
class BotSightTest : public ::testing::Test {
protected:
    // The two layers mean something only through these collision pairs: what meets the player is a
    // pickup, and what meets the player's bullets is cover. The battle itself comes up at the end
    // of the first frame, hence the frames stepped before a test begins.
    BotSightTest() {
        app::GameSetup::Open(world, "Game");
        engine::Physics& physics = world.GetPhysics();
        physics.SetLayersCollide(content::Layers::Player, PickupLayer, true);
        physics.SetLayersCollide(content::Layers::PlayerBullet, CoverLayer, true);
        Frames(3);
    }

    // A thing made with `enabled` false stands for one that cannot hurt yet, such as a bullet
    // still falling.
    engine::SceneObject& Thing(int layer, engine::Vec2 at, bool enabled = true) {
        engine::SceneObject& thing = world.CreateObject("thing");
        thing.layer = layer;
        thing.GetTransform().SetPosition(at);
        thing.AddComponent<engine::CircleCollider>().radius = 0.25f;
        thing.GetComponent<engine::CircleCollider>()->SetEnabled(enabled);
        return thing;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(SightFrame);
    }

    // One frame with the thing moved to `at` first, then a look.
    const app::BotView& MoveAndLook(engine::SceneObject& thing, engine::Vec2 at, double reaction = 0) {
        // The move comes before the step and the look after it, so two calls in a row are one
        // frame apart and their distance over SightFrame is the speed.
        thing.GetTransform().SetPosition(at);
        world.Step(SightFrame);
        sight.Look(reaction);
        return sight.View();
    }

    engine::World world;
    // Declared after the world it refers to, and so built after it, but before the constructor's
    // body opens the battle.
    app::BotSight sight{world};
};

TEST_F(BotSightTest, SeesTheHeroOnItsCell) {
    sight.Look(0);
    const app::BotView& view = sight.View();
    ASSERT_TRUE(view.hasPlayer);
    // The hero starts straight below the centre, at 270 degrees, so its negative y turned round is
    // the radius of the ring.
    EXPECT_NEAR(view.ringRadius, -content::PlayerTemplate::StartPosition.y, 1e-4f);
    EXPECT_EQ(view.body.cellAngle, 270);
    EXPECT_NEAR(view.body.angle, 270, 1e-3f);
    EXPECT_GT(view.body.radius, 0);
    EXPECT_NE(sight.Control(), nullptr);
}

TEST_F(BotSightTest, FollowsAHurtingThingAlongALineOrAnArc) {
    engine::SceneObject& shot = Thing(content::Layers::EnemyBullet, {0, -1});
    MoveAndLook(shot, {0, -1});
    const app::BotView& view = MoveAndLook(shot, {0, -1.1f});
    ASSERT_EQ(view.threats.size(), 1u);
    EXPECT_FALSE(view.threats[0].turns);
    // One tenth of a unit in a sixtieth of a second is 6 units a second, so a second later the
    // shot is expected at y = -7.1.
    EXPECT_NEAR(view.threats[0].velocity.y, -0.1f / SightFrame, 0.05f);
    EXPECT_NEAR(view.threats[0].At(1).y, -1.1f - 0.1f / SightFrame, 0.05f);

    engine::SceneObject& spike = Thing(content::Layers::EnemyBullet, engine::Rotate({3.5f, 0}, 300));
    // Two moves of -3 degrees each, since a single one would look the same as a straight line. At
    // 60 frames a second that makes -180 degrees a second.
    for (float angle : {300.0f, 297.0f, 294.0f}) MoveAndLook(spike, engine::Rotate({3.5f, 0}, angle));
    // The first shot is still in the view, so the spike is picked out by its exact position.
    const app::BotThreat* spikeSeen = nullptr;
    for (const app::BotThreat& threat : sight.View().threats)
        if (threat.position == spike.GetTransform().Position().xy()) spikeSeen = &threat;
    ASSERT_NE(spikeSeen, nullptr);
    const app::BotThreat& turning = *spikeSeen;
    ASSERT_TRUE(turning.turns) << "an arc about the centre is told by its last moves";
    EXPECT_NEAR(turning.degreesPerSec, -3 / SightFrame, 1);
    EXPECT_NEAR(turning.At(0.5f).Length(), 3.5f, 0.01f) << "it stays on the ring";
}

TEST_F(BotSightTest, CountsWhatIsYetToHurtAndDropsWhatIsSpent) {
    engine::SceneObject& falling = Thing(content::Layers::EnemyBullet, {-3.5f, 0}, false);
    engine::SceneObject& shot = Thing(content::Layers::EnemyBullet, {0, 1});
    MoveAndLook(shot, {0, 1.5f});
    EXPECT_EQ(sight.View().threats.size(), 2u) << "one falling over its shadow counts before it can hurt";

    // The same disabled collider means the opposite here: the falling thing has not been able to
    // hurt yet, while this one already was.
    shot.GetComponent<engine::CircleCollider>()->SetEnabled(false);
    MoveAndLook(shot, {0, 2});
    ASSERT_EQ(sight.View().threats.size(), 1u) << "one that flies on after it could hurt is spent";
    EXPECT_EQ(sight.View().threats[0].position, engine::Vec2(-3.5f, 0));

    world.Destroy(falling);
    MoveAndLook(shot, {0, 2.5f});
    EXPECT_TRUE(sight.View().threats.empty());
}

TEST_F(BotSightTest, APendingThingUnderAWarningHurtsAroundItsEnd) {
    auto& warning = *world.Templates().Get(content::BulletTemplates::WarningCircle).GetComponent<attacks::bullets::WarningCircle>();
    // A warning of one second at the spot of the first thing; the second thing gets none.
    warning.NewInstance({-4, 0}, 1, engine::Color::White());
    Thing(content::Layers::EnemyBullet, {-4, 0}, false);
    Thing(content::Layers::EnemyBullet, {4, 0}, false);
    Frames(1);
    sight.Look(0);
    app::BotThreat underWarning, bare;
    for (const app::BotThreat& threat : sight.View().threats) {
        // The warning circle lies on the same spot, so the radius given by Thing tells the bullet
        // from it.
        if (threat.position == engine::Vec2(-4, 0) && threat.radius == 0.25f) underWarning = threat;
        if (threat.position == engine::Vec2(4, 0)) bare = threat;
    }
    EXPECT_NEAR(underWarning.fromInSec, 0.75f, 0.02f) << "a second's warning, less the margin for landing early";
    EXPECT_NEAR(underWarning.untilInSec, 1.7f, 0.02f) << "and over a little after it";
    EXPECT_EQ(bare.fromInSec, 0);
    EXPECT_GT(bare.untilInSec, 100) << "without a warning, for as long as it is there";
}

TEST_F(BotSightTest, TakesInNewThingsAfterItsReactionTime) {
    engine::SceneObject& shot = Thing(content::Layers::EnemyBullet, {1, 0});
    int framesUnseen = 0;
    while (MoveAndLook(shot, {1, 0}, 0.25).threats.empty() && framesUnseen < 60) ++framesUnseen;
    // The first look starts the clock and the sixteenth comes 15 frames later, which is the 0.25 s
    // of reaction. The bound of 60 in the loop ends it if the shot is never taken in.
    EXPECT_EQ(framesUnseen, 15);
}

TEST_F(BotSightTest, TellsPickupsTargetsAndCover) {
    // Lets the player's shots hit enemy bullets, without which those would be threats but no
    // targets.
    world.GetPhysics().SetLayersCollide(content::Layers::PlayerBullet, content::Layers::EnemyBullet, true);
    Thing(PickupLayer, {0, 3.5f});
    Thing(CoverLayer, {1.75f, 0});
    Thing(content::Layers::EnemyBullet, {0, -1.75f});
    Thing(content::Layers::EnemyBullet, {0.2f, 0});
    Frames(1);
    sight.Look(0);
    const app::BotView& view = sight.View();
    ASSERT_EQ(view.pickups.size(), 1u);
    EXPECT_EQ(view.pickups[0].position, engine::Vec2(0, 3.5f));
    ASSERT_EQ(view.targets.size(), 1u) << "what hurts and stops shots off the centre; cover and the middle are no target";
    EXPECT_EQ(view.targets[0].position, engine::Vec2(0, -1.75f));
    EXPECT_EQ(view.threats.size(), 2u);
    // The lane with the target is worth 2. The one at 0 degrees holds only the cover and the thing
    // by the middle, and keeps the plain 1.
    EXPECT_EQ(view.LaneValue(270), 2);
    EXPECT_EQ(view.LaneValue(0), 1);
}

}  // namespace
