/*
 * Fires from-to bullets across the arena and checks their position, picture, collider and endings
 * at chosen steps of 0.02 s, 50 to the second. Tests launch a bullet through Fire, which takes the
 * two ends, a speed scale and an Endings counter, then advance the world with Steps and compare.
 * Endings reads {normal end, collision, end by force}. The step counts are worked out from the
 * durations of the bullet kinds, so changing a duration in a template moves the frames at which
 * these checks hold.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/BulletTemplates.h"
#include "content/Layers.h"
#include "content/LichMageTemplate.h"
#include "content/SpiderMageTemplate.h"
#include "engine/CircleCollider.h"
#include "engine/SpriteRenderer.h"
#include "game/attacks/BattleField.h"
#include "game/attacks/bullets/AttackMaker.h"
#include "game/attacks/bullets/BulletUtils.h"
#include "game/attacks/bullets/WarningCircle.h"
#include "game/attacks/bullets/fromToBullet/BlockedBombFromToBullet.h"
#include "game/attacks/bullets/fromToBullet/BombFromToBullet.h"
#include "game/attacks/bullets/fromToBullet/CloudFromToBullet.h"
#include "game/attacks/bullets/fromToBullet/CurvedFromToBullet.h"
#include "game/attacks/bullets/fromToBullet/EssenceFromToBullet.h"
#include "game/attacks/bullets/fromToBullet/PlainFromToBullet.h"
#include "game/attacks/bullets/fromToBullet/ScalingFromToBullet.h"
#include "game/attacks/bullets/fromToBullet/ShieldFromToBullet.h"

namespace {

using attacks::bullets::AttackMaker;
using attacks::bullets::IFromToBullet;
using attacks::bullets::fromToBullet::BlockedBombFromToBullet;
using attacks::bullets::fromToBullet::BombFromToBullet;
using attacks::bullets::fromToBullet::CloudFromToBullet;
using attacks::bullets::fromToBullet::CurvedFromToBullet;
using attacks::bullets::fromToBullet::EssenceFromToBullet;
using attacks::bullets::fromToBullet::PlainFromToBullet;
using attacks::bullets::fromToBullet::ScalingFromToBullet;
using attacks::bullets::fromToBullet::ShieldFromToBullet;
using attacktest::Endings;
using content::BulletTemplates;

constexpr float Near = 1e-4f;
const data::PositionData& Centre = AttackMaker::ArenaCenter;

// A failed coordinate prints the other one too, so the message gives the whole point.
void ExpectAt(const engine::SceneObject& object, engine::Vec2 point) {
    engine::Vec2 at = object.GetTransform().Position().xy();
    EXPECT_NEAR(at.x, point.x, Near) << "y " << at.y;
    EXPECT_NEAR(at.y, point.y, Near) << "x " << at.x;
}

// The first child of the bullet must exist; only its direct children are searched, and an unknown
// name throws.
engine::SceneObject& FromToPart(engine::SceneObject& bullet, const char* name) {
    auto& view = *bullet.Children().front();
    for (auto& child : view.Children())
        if (child->name == name) return *child;
    throw std::logic_error(name);
}

class FromToBulletsTest : public ::testing::Test, public attacktest::BattleField {
protected:
    // Steps until the bullet is gone; where it stood at the end of its last frame.
    engine::Vec2 LastPointBeforeGone(engine::SceneObject& bullet) {
        engine::Ref<engine::SceneObject> alive(bullet);
        engine::Vec2 last = bullet.GetTransform().Position().xy();
        // The position is read before the step, since the object may be gone after it. The limit
        // of 1000 steps (20 s) ends the loop for a bullet that never goes, so callers check the
        // endings as well.
        for (int i = 0; i < 1000 && alive; ++i) {
            last = alive->GetTransform().Position().xy();
            Steps(1);
        }
        return last;
    }
};

// Away from the player: the top cell, (0, 4).
constexpr int FromToTopCell = 90;

TEST_F(FromToBulletsTest, APlainShotFliesFromHalfAUnitOutToHalfAUnitPastItsCellAtTheScaledTime) {
    auto& plain = Template<PlainFromToBullet>(BulletTemplates::Plain);
    Endings endings;
    auto& bullet = Fire(plain, Centre, Cell(FromToTopCell), 2, endings);
    auto& collider = *bullet.GetComponent<engine::CircleCollider>();
    auto& sprite = *FromToPart(bullet, "sprite").GetComponent<engine::SpriteRenderer>();
    ExpectAt(bullet, {0, 0.5f});

    // The flight covers 4 units in 100 steps, from 0.5 to 4.5, so 50 steps bring it to 0.5 + 2 =
    // 2.5.
    Steps(50);  // half the flight of 1 s x speed scale 2
    ExpectAt(bullet, {0, 2.5f});
    Steps(50);
    ExpectAt(bullet, {0, 4.5f});
    EXPECT_FALSE(collider.Enabled()) << "a shot that missed can no longer hit";

    // On for 0.5 x 4 units in 0.5 s, fading over 0.5 x 2 s: gone before it has faded.
    Steps(12);
    ExpectAt(bullet, {0, 4.5f + 2 * 12 / 25.0f});
    // Step 24 of the 25 past the end: the fade has run 0.48 s of its 1 s, so the picture is still
    // visible, and the next step ends the bullet.
    Steps(12);
    EXPECT_GT(sprite.color.a, 0.2f);
    EXPECT_EQ(endings, Endings{});
    Steps(1);
    EXPECT_EQ(endings, (Endings{1, 0, 0}));
    EXPECT_TRUE(world.FindAllWithTag(BulletTemplates::Plain).empty());
}

TEST_F(FromToBulletsTest, ThePlayersShotEndsPastTheCentreOrAtOnceOnTheBoss) {
    auto& shot = Template<PlainFromToBullet>(BulletTemplates::Player);
    // The player stands at (0, -4), so a start half a unit towards the centre is (0, -3.5).
    const data::PositionData from(0, player.GetTransform().Position().xy());
    Endings missed;
    auto& bullet = Fire(shot, from, Centre, 1, missed);
    ExpectAt(bullet, {0, -3.5f});
    Steps(50);
    ExpectAt(bullet, {0, 0.5f});

    // The boss is made only now, after the first shot has crossed the centre, so that shot has
    // nothing to meet.
    auto& boss = world.CreateObject("boss");
    boss.layer = content::Layers::Enemy;
    boss.AddComponent<engine::CircleCollider>().radius = 0.5f;
    Endings hit;
    auto& second = Fire(shot, from, Centre, 1, hit);
    float lastY = 0;
    // Leaves on contact or on an ending of another kind, so a shot that misses fails the check
    // below instead of looping forever. lastY is the height before the step that made contact.
    while (hit.collided == 0 && !second.IsDestroying()) {
        lastY = second.GetTransform().Position().y;
        Steps(1);
    }
    Steps(1);
    EXPECT_EQ(hit, (Endings{0, 1, 0}));
    // The boss's circle reaches down to y = -0.5, so the shot's own centre was still outside it.
    EXPECT_LT(lastY, -0.5f) << "it ends on touching the boss, before the centre";
    // Two more seconds outlast a full flight, which shows that no normal ending follows the
    // collision.
    Steps(100);
    EXPECT_EQ(hit.destroyed, 0);
}

TEST_F(FromToBulletsTest, TurnedShotsHeadAlongTheirFlightAsTheSquashedArenaShowsIt) {
    struct Case {
        int cell;
        float rotation;  // counter-clockwise degrees of the picture
    };
    auto& plain = Template<PlainFromToBullet>(BulletTemplates::Plain);
    // The cell at 30 lies at (3.46, 2) but shows at (3.46, 1.6): 90 + atan(1.6 / 3.46) degrees from straight down.
    for (Case c : {Case{180, -90}, Case{0, 90}, Case{270, 0}, Case{30, 114.79f}}) {
        Endings endings;
        auto& bullet = Fire(plain, Centre, Cell(c.cell), 1, endings);
        // No step is run, so the picture must be turned at firing. For cell 30 an angle taken from
        // the unsquashed arena would be 120 instead of 114.79.
        EXPECT_NEAR(FromToPart(bullet, "sprite").GetTransform().Rotation(), c.rotation, 0.01f) << "cell " << c.cell;
    }
}

TEST_F(FromToBulletsTest, AShieldAtSpeedScaleTwoRisesInAQuarterWaitsToAHalfThenFliesInAHalf) {
    auto& shield = Template<ShieldFromToBullet>(content::SpiderMageTemplate::Shield);
    // Read from the template, whose picture is at its resting height; the fired copy starts at
    // fromY and has to climb to this value.
    const float restingY =
        FromToPart(world.Templates().Get(content::SpiderMageTemplate::Shield), "sprite").GetTransform().LocalPosition().y;
    Endings endings;
    auto& bullet = Fire(shield, Centre, Cell(FromToTopCell), 2, endings);
    auto& sprite = FromToPart(bullet, "sprite");
    EXPECT_NEAR(sprite.GetTransform().LocalPosition().y, shield.fromY, Near);

    // 0.12 s is about half of the quarter-second rise, so the picture must be clear of both ends
    // by at least 0.05.
    Steps(6);
    EXPECT_GT(sprite.GetTransform().LocalPosition().y, shield.fromY + 0.05f);
    EXPECT_LT(sprite.GetTransform().LocalPosition().y, restingY - 0.05f) << "on its way up";
    Steps(7);  // 0.26 s
    EXPECT_NEAR(sprite.GetTransform().LocalPosition().y, restingY, Near);
    Steps(11);  // 0.48 s: still where it rose, a unit out
    ExpectAt(bullet, {0, 1});
    Steps(12);  // a wait timed out at 0.5 s starts the flight in that same frame
    EXPECT_GT(bullet.GetTransform().Position().y, 2.5f);
    // Step 49, or 0.98 s. The flight already moves in step 25, so 25 frames of it, its full half
    // second, are done by now.
    Steps(13);
    ExpectAt(bullet, {0, 4.5f});
}

TEST_F(FromToBulletsTest, AnEssenceReturnsToItsStartUnlessItTouchesSomething) {
    auto& essence = Template<EssenceFromToBullet>(content::LichMageTemplate::Essence);
    Endings away, atPlayer;
    auto& bullet = Fire(essence, Centre, Cell(FromToTopCell), 1, away);
    Fire(essence, Centre, Cell(270), 1, atPlayer);

    // One second brings the essence to the cell itself, not half a unit past it as with a plain
    // shot; then it turns back.
    Steps(50);
    ExpectAt(bullet, {0, 4});
    EXPECT_EQ(atPlayer, (Endings{0, 1, 0}));
    EXPECT_NEAR(LastPointBeforeGone(bullet).y, 0.5f, 1e-3f);
    EXPECT_EQ(away, (Endings{1, 0, 0}));
    // Checked again after the other essence has made its whole way back, so a late normal ending
    // would show.
    EXPECT_EQ(atPlayer.destroyed, 0);
}

TEST_F(FromToBulletsTest, ACurvedBulletCanHitOnlyWhileItsPictureIsLow) {
    auto& curved = Template<CurvedFromToBullet>(BulletTemplates::Curved);
    Endings endings;
    auto& bullet = Fire(curved, Centre, Cell(FromToTopCell), 1, endings);
    auto& sprite = FromToPart(bullet, "sprite");
    auto& shadow = FromToPart(bullet, "shadow");
    auto& collider = *bullet.GetComponent<engine::CircleCollider>();
    // Taken at firing, when the shadow has its full size; the smallest size is a fraction of it.
    float maxShadow = shadow.GetTransform().LocalScale().x;
    int lowFrames = 0, highFrames = 0;

    // Stops one step short of the 50-step flight, because the bullet and the parts read here go in
    // the last step.
    for (int step = 0; step < 49; ++step) {
        Steps(1);
        float height = sprite.GetTransform().LocalPosition().y;
        bool isLow = height <= curved.heightToAttack;
        (isLow ? lowFrames : highFrames)++;
        // Checks both directions: on whenever low, off whenever high.
        EXPECT_EQ(collider.Enabled(), isLow) << "step " << step << " height " << height;
        EXPECT_NEAR(shadow.GetTransform().LocalScale().x,
                    attacks::bullets::BulletUtils::CalculateShadowScaleBySpriteYPos(
                        height, curved.bulletHeight, static_cast<float>(curved.maxHeight),
                        maxShadow * curved.minShadowScale, maxShadow),
                    Near);
    }
    // Both counts must be above zero, or one half of the collider check would never have been
    // tried.
    EXPECT_GT(lowFrames, 0);
    EXPECT_GT(highFrames, 0);
    EXPECT_EQ(endings, Endings{});
    Steps(1);
    EXPECT_EQ(endings, (Endings{1, 0, 0})) << "it ends in the frame it lands";
}

TEST_F(FromToBulletsTest, ABombThatTouchesThePlayerPulsesForASecondAndNeverEndsNormally) {
    auto& bomb = Template<BombFromToBullet>(BulletTemplates::Bomb);
    Endings hit, missed;
    auto& bullet = Fire(bomb, Centre, Cell(270), 1, hit);
    Fire(bomb, Centre, Cell(FromToTopCell), 1, missed);
    // A bomb starts three quarters of a unit out, not half a unit.
    ExpectAt(bullet, {0, -0.75f});

    int steps = 0;
    while (hit.collided == 0) {
        Steps(1);
        // Ends the test if no contact comes within 60 steps; the flight itself takes 50.
        ASSERT_LT(++steps, 60);
    }
    // The contact comes in the physics step; the pulse has run one frame from its largest since.
    auto& sprite = FromToPart(bullet, "sprite");
    // The scale swings between 2 and 0.5 in 0.125 s. One frame takes off 1.5 x 0.02 / 0.125 =
    // 0.24, leaving 1.76.
    EXPECT_NEAR(sprite.GetTransform().LocalScale().x, 2 - 1.5f * 0.02f / 0.125f, Near);
    engine::Vec2 explodedAt = bullet.GetTransform().Position().xy();
    // Seven frames make 0.14 s, which is 0.015 s beyond the smallest size, so the scale is back up
    // to 0.68.
    Steps(6);  // past the smallest, growing again
    EXPECT_NEAR(sprite.GetTransform().LocalScale().x, 0.5f + 1.5f * 0.015f / 0.125f, Near);
    ExpectAt(bullet, explodedAt);

    engine::Ref<engine::SceneObject> exploding(bullet);
    // 1 + 6 + 42 = 49 frames, 0.98 s since the contact. The two steps after that pass the full
    // second.
    Steps(42);
    EXPECT_TRUE(exploding) << "it pulses for a second";
    EXPECT_EQ(missed, (Endings{1, 0, 0})) << "unhindered, it ends at its target";
    Steps(2);
    EXPECT_FALSE(exploding);
    EXPECT_EQ(hit, (Endings{0, 1, 0}));
}

TEST_F(FromToBulletsTest, ABlockedBombMarksItsCellAndBothNeighboursAcrossTheSeam) {
    auto& bomb = Template<BlockedBombFromToBullet>(content::SpiderMageTemplate::BlockedBomb);
    Endings endings;
    Fire(bomb, Centre, Cell(0), 1, endings);

    std::vector<engine::Vec2> marks;
    for (auto* mark : world.FindAllWithTag(BulletTemplates::WarningCircle)) {
        marks.push_back(mark->GetTransform().Position().xy());
        EXPECT_EQ(mark->GetComponent<attacks::bullets::WarningCircle>()->spriteRenderer->color,
                  bomb.warningCircleColor);
    }
    // The order counts: the cell itself, then 30 degrees on, then 30 back, where -30 has to wrap
    // to 330. The marks must exist at firing, as no step is run.
    EXPECT_EQ(marks, (std::vector<engine::Vec2>{Cell(0).position, Cell(30).position, Cell(330).position}));
}

// Kinds without an on-collide chain go on through the player and end normally.
TEST_F(FromToBulletsTest, KindsThatIgnoreContactsFlyThroughThePlayer) {
    // Counts the bullets that really touch the player. Without it, a bullet that missed would also
    // give the expected normal ending.
    int contacts = 0;
    playerCollider.ObserveTriggerEnter().Subscribe([&](engine::Collider*) { ++contacts; });
    for (const char* name : {BulletTemplates::Scaling, content::SpiderMageTemplate::Shield, BulletTemplates::Curved,
                             BulletTemplates::Cloud, content::SpiderMageTemplate::BlockedBomb}) {
        // The kinds are looked up through their shared base; the cast to a reference throws if one
        // of them cannot be fired from point to point.
        auto& kind = *world.Templates().Get(name).GetComponent<attacks::bullets::core::Bullet>();
        Endings endings;
        int contactsBefore = contacts;
        Fire(dynamic_cast<IFromToBullet&>(kind), Centre, Cell(270), 1, endings);
        Steps(200);
        EXPECT_GT(contacts, contactsBefore) << name;
        EXPECT_EQ(endings, (Endings{1, 0, 0})) << name;
    }
}

// The cloud's appearance has no Finish: its tweens must die with the bullet, not call into its freed states.
TEST_F(FromToBulletsTest, ABulletEndedByForceMidAppearanceLeavesNothingRunning) {
    auto& cloud = Template<CloudFromToBullet>(BulletTemplates::Cloud);
    Endings endings;
    engine::Ref<engine::SceneObject> bullet(Fire(cloud, Centre, Cell(FromToTopCell), 1, endings));
    // 0.06 s in, while the appearance is still running.
    Steps(3);
    bullet->GetComponent<attacks::bullets::core::Bullet>()->ForceDestroy();
    Steps(1);
    EXPECT_FALSE(bullet);
    // Two seconds give a tween that outlived the bullet time to run, and a second ending time to
    // be counted.
    Steps(100);
    EXPECT_EQ(endings, (Endings{0, 0, 1}));
}

TEST_F(FromToBulletsTest, AShotWhoseEndsCoincideStaysWhereItIs) {
    auto& plain = Template<PlainFromToBullet>(BulletTemplates::Plain);
    Endings endings;
    // With equal ends the flight has no direction and no length, so the half-unit offsets at start
    // and end must vanish too.
    auto& bullet = Fire(plain, Cell(FromToTopCell), Cell(FromToTopCell), 1, endings);
    // The flight takes 50 steps, so 70 also cover the stretch past the end, where a plain shot
    // otherwise moves on. The bullet must live that long, since its position is read after each
    // step.
    for (int i = 0; i < 70; ++i) {
        Steps(1);
        ExpectAt(bullet, Cell(FromToTopCell).position);
    }
    Steps(10);
    EXPECT_EQ(endings, (Endings{1, 0, 0}));
}

}  // namespace
