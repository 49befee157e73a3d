/*
 * Drives falling, bouncing, rotating and floating bullets through a simulated battle in steps of
 * 0.02 s, checking when they hurt, which cell they hold and how they end. A test sets short
 * durations on a template, clones it with NewInstance and then steps the world. Endings compares
 * as {normal end, collision, end by force}. Stepping can free a bullet, so loops that may outlive
 * it hold an engine::Ref, which then turns false. The taken cells are static state that outlives a
 * test, so the fixture empties them on both sides.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/BulletTemplates.h"
#include "content/CellBulletTemplates.h"
#include "content/FrogMageTemplate.h"
#include "content/FrozenMageTemplate.h"
#include "content/LichMageTemplate.h"
#include "content/RockMageTemplate.h"
#include "content/SpiderMageTemplate.h"
#include "engine/CircleCollider.h"
#include "engine/SpriteRenderer.h"
#include "game/attacks/BattleField.h"
#include "game/attacks/bullets/WarningCircle.h"
#include "game/attacks/bullets/fallingBullet/blockingPath/ArenaPartFallingBullet.h"
#include "game/attacks/bullets/fallingBullet/bouncing/BouncingBullet.h"
#include "game/attacks/bullets/fallingBullet/floatingBullet/FloatingBullet.h"
#include "game/attacks/bullets/fallingBullet/spikes/FallingBullet.h"
#include "game/attacks/bullets/rotatingBullet/spikes/RotatingFallingBullet.h"
#include "game/attacks/bullets/rotatingBullet/spikes/state/RotatingPhysicsProcessor.h"
#include "game/attacks/bullets/staticBullet/frozenWall/StaticBullet.h"
#include "game/common/FieldPositionHelper.h"

namespace {

using attacks::bullets::fallingBullet::blockingPath::ArenaPartFallingBullet;
using attacks::bullets::fallingBullet::bouncing::BouncingBullet;
using attacks::bullets::fallingBullet::floatingBullet::FloatingBullet;
using attacks::bullets::fallingBullet::spikes::FallingBullet;
using attacks::bullets::rotatingBullet::spikes::RotatingFallingBullet;
using attacks::bullets::rotatingBullet::spikes::state::RotatingPhysicsProcessor;
using attacks::bullets::staticBullet::frozenWall::StaticBullet;
using attacktest::Endings;
using common::FieldLayer;
using common::FieldPositionHelper;
using content::CellBulletTemplates;

constexpr int TopCell = 90;  // away from the player

// Searches only the direct children of the bullet's first child, so that child must exist and hold
// the named part. A wrong name throws and fails the test instead of returning null.
engine::SceneObject& Part(engine::SceneObject& bullet, const char* name) {
    auto& view = *bullet.Children().front();
    for (auto& child : view.Children())
        if (child->name == name) return *child;
    throw std::logic_error(name);
}

float Height(engine::SceneObject& bullet) { return Part(bullet, "sprite").GetTransform().LocalPosition().y; }
float ShadowScale(engine::SceneObject& bullet) { return Part(bullet, "shadow").GetTransform().LocalScale().x; }

// Turns a point into the angle of its nearest cell. atan2 gives -180 to 180 degrees, so a point on
// cell 300 comes in as -60 and has to leave as 300.
int AngleOf(engine::Vec2 p) {
    return FieldPositionHelper::RoundAngle(FieldPositionHelper::FindNearestAngle(std::atan2(p.y, p.x) * 57.29578f));
}

class FallingBulletsTest : public ::testing::Test, public attacktest::BattleField {
protected:
    // A cell left taken by one test would still count as taken in the next, because the set is
    // static.
    FallingBulletsTest() { FieldPositionHelper::TakenPositions.clear(); }
    ~FallingBulletsTest() override { FieldPositionHelper::TakenPositions.clear(); }

    // Per frame until the bullet is gone: whether its collider was on and how high its picture stood.
    struct Frame {
        bool hurts;
        float height;
        float shadow;
    };
    // Stops after 500 steps (10 s) if the bullet never goes. The step in which it vanishes adds no
    // frame, so the last entry is its last living state. The caller must not use `bullet`
    // afterwards.
    std::vector<Frame> Watch(engine::SceneObject& bullet) {
        engine::Ref<engine::SceneObject> alive(bullet);
        std::vector<Frame> frames;
        for (int i = 0; i < 500 && alive; ++i) {
            Steps(1);
            if (alive)
                frames.push_back({alive->GetComponent<engine::CircleCollider>()->Enabled(), Height(*alive),
                                  ShadowScale(*alive)});
        }
        return frames;
    }

    std::vector<float> WarningDurations() {
        std::vector<float> durations;
        for (engine::SceneObject* circle : world.FindAllWithTag(content::BulletTemplates::WarningCircle))
            durations.push_back(circle->GetComponent<attacks::bullets::WarningCircle>()->duration);
        return durations;
    }
};

// A spike hurts from the first frame its picture is at or below `heightToAttack`
// until it starts to vanish, and never while high; its shadow on the cell grows
// as it comes down, from a third of the landed shadow to all of it.
TEST_F(FallingBulletsTest, ASpikeHurtsOnlyOnTheLowPartOfItsFallWhileItsShadowGrows) {
    // The changes are made on the template and must come before NewInstance. They give 5 steps of
    // appearance, 20 of falling and 5 of waiting.
    auto& spike = Template<FallingBullet>(CellBulletTemplates::FallingSpike);
    spike.appearDurationInSec = 0.1f;
    spike.fallingDurationInSec = 0.4f;
    spike.waitingBeforeDestroyDurationInSec = 0.1f;
    spike.minShadowScale = 0.3f;
    Endings endings;
    auto& bullet = spike.NewInstance(Cell(TopCell));
    endings.Listen(*bullet.GetComponent<FallingBullet>());
    float landedShadow = spike.maxShadowScale;
    // The starting height, used below to tell frames of the fall from those before it.
    float top = Height(bullet);
    // One step more than the 0.1 s appearance needs, so the shadow is checked at the very start of
    // the fall.
    Steps(6);
    EXPECT_NEAR(ShadowScale(bullet), 0.3f * landedShadow, 0.01f) << "the shadow of a thing high above";

    std::vector<Frame> frames = Watch(bullet);
    ASSERT_FALSE(frames.empty());
    bool wasHurting = false;
    int hurtingFrames = 0;
    float lastShadow = 0;
    for (const Frame& f : frames) {
        if (f.hurts) {
            EXPECT_LE(f.height, spike.heightToAttack);
            ++hurtingFrames;
        }
        // Only frames strictly between the top and the ground count. A landed spike has height 0,
        // which is low enough to attack, yet its collider goes off as it vanishes, so the equality
        // below would fail there.
        if (f.height < top && f.height > 0) {
            EXPECT_GE(f.shadow, lastShadow) << "the shadow grows while it falls";
            lastShadow = f.shadow;
            EXPECT_EQ(f.hurts, f.height <= spike.heightToAttack) << "at height " << f.height;
        }
        // The comparison with 0 is exact: landing has to put the picture on 0 itself, not merely
        // near it.
        if (wasHurting && !f.hurts) {
            EXPECT_EQ(f.height, 0) << "it stops hurting only when it has landed";
        }
        wasHurting = f.hurts;
    }
    // Without this the test would also pass for a spike whose collider never came on.
    EXPECT_GT(hurtingFrames, 0);
    EXPECT_FALSE(frames.back().hurts) << "harmless while it vanishes";
    EXPECT_EQ(endings, (Endings{1, 0, 0}));
}

// A slab that lands on a cell another bullet holds pushes that one out as it
// lands; it frees the cell as it crumbles, unless a newer holder has taken it.
TEST_F(FallingBulletsTest, AnArenaPartTakesItsCellOnLandingAndFreesItOnlyIfItStillHoldsIt) {
    // The wall needs one step to appear; three leave it standing and holding the cell before the
    // slab is made.
    auto& wall = Template<StaticBullet>(content::RockMageTemplate::Boulder);
    wall.appearDurationInSec = 0.02f;
    engine::Ref<engine::SceneObject> rock(wall.NewInstance(Cell(TopCell)));
    Steps(3);
    ASSERT_TRUE(FieldPositionHelper::IsPositionTaken(TopCell, FieldLayer::Far, *rock->GetComponent<StaticBullet>()));

    // The slab falls for 10 steps, lies for 10 and crumbles for 5. The checks come at step 5
    // (falling), step 12 (landed) and step 32 (gone).
    auto& slab = Template<ArenaPartFallingBullet>(content::LichMageTemplate::ArenaPart);
    slab.fallingDurationInSec = 0.2f;
    slab.waitingInSec = 0.2f;
    slab.destroyingInSec = 0.1f;
    engine::Ref<ArenaPartFallingBullet> part(*slab.NewInstance(Cell(TopCell)).GetComponent<ArenaPartFallingBullet>());
    Steps(5);
    EXPECT_TRUE(FieldPositionHelper::IsPositionTaken(TopCell, FieldLayer::Far, *rock->GetComponent<StaticBullet>()))
        << "still falling";
    Steps(7);
    EXPECT_TRUE(FieldPositionHelper::IsPositionTaken(TopCell, FieldLayer::Far, *part));
    Steps(20);
    EXPECT_FALSE(rock);
    EXPECT_FALSE(part);
    // Without a holder argument the question is whether anyone at all has the cell, so neither the
    // slab nor the ousted rock may have left an entry.
    EXPECT_FALSE(FieldPositionHelper::IsPositionTaken(TopCell, FieldLayer::Far));

    // A second slab, and a wall that takes the cell while it lies there: the wall keeps it.
    engine::Ref<ArenaPartFallingBullet> second(*slab.NewInstance(Cell(TopCell)).GetComponent<ArenaPartFallingBullet>());
    // Again 12 steps: landed two steps ago, with about eight left to lie.
    Steps(12);
    ASSERT_TRUE(FieldPositionHelper::IsPositionTaken(TopCell, FieldLayer::Far, *second));
    Endings pushedOut;
    pushedOut.Listen(*second);
    engine::Ref<engine::SceneObject> newer(wall.NewInstance(Cell(TopCell)));
    // Step 15 of the slab's life, before its own wait runs out at 20, so the ending counted here
    // can only come from the wall.
    Steps(3);
    EXPECT_EQ(pushedOut, (Endings{0, 0, 1}));
    // Long enough for the slab to finish crumbling, which is when it could wrongly free a cell
    // that now belongs to the wall.
    Steps(20);
    EXPECT_TRUE(FieldPositionHelper::IsPositionTaken(TopCell, FieldLayer::Far, *newer->GetComponent<StaticBullet>()));
}

// The warning of a bouncing bullet lasts its appearance and a third of its fall;
// it is gone the moment the fall ends.
TEST_F(FallingBulletsTest, ABouncingBulletWarnsForItsAppearanceAndAThirdOfItsFall) {
    // 0.2 s of appearance plus a third of 0.6 s gives the 0.4 s expected of the warning.
    auto& ball = Template<BouncingBullet>(content::FrogMageTemplate::Slime);
    ball.appearDurationInSec = 0.2f;
    ball.fallingDurationInSec = 0.6f;
    Endings endings;
    auto& bullet = ball.NewInstance(Cell(TopCell));
    endings.Listen(*bullet.GetComponent<BouncingBullet>());
    ASSERT_EQ(WarningDurations().size(), 1u);
    EXPECT_FLOAT_EQ(WarningDurations()[0], 0.4f);

    std::vector<Frame> frames = Watch(bullet);
    // 0.2 + 0.6 = 0.8 s is about 40 frames. The tolerance of 0.05 s allows two frames either way,
    // so the bullet cannot linger after its fall.
    EXPECT_NEAR(static_cast<float>(frames.size()) * Step, 0.8f, 0.05f);
    EXPECT_EQ(endings, (Endings{1, 0, 0}));
}

// A rotating spike slides the short way round, across the seam at 0, marks the
// cell it lands on, and lies there at the end.
TEST_F(FallingBulletsTest, ARotatingSpikeSlidesTheShortWayRoundOntoItsMarkedCell) {
    // The plain differences are -300, 270 and 180. The first two are brought into the half turn by
    // adding or taking 360; an exact half turn stays positive.
    EXPECT_EQ(RotatingPhysicsProcessor::SignedTurn(330, 30), 60);
    EXPECT_EQ(RotatingPhysicsProcessor::SignedTurn(30, 300), -90);
    EXPECT_EQ(RotatingPhysicsProcessor::SignedTurn(90, 270), 180);

    auto& spike = Template<RotatingFallingBullet>(content::FrozenMageTemplate::RotatingSpike);
    // The slide takes 20 of the 25 steps below; in the other five the spike must still exist and
    // lie on its cell.
    spike.durationInSec = 0.4f;
    auto& bullet = spike.NewInstance(Cell(300), Cell(60), 1);
    engine::Ref<engine::SceneObject> alive(bullet);
    // Holds the start and then only changes of cell, so the list shows the route whatever the
    // number of steps spent near a cell. Going the long way from 300 to 60 would list 270 next.
    std::vector<int> passed{AngleOf(bullet.GetTransform().Position().xy())};
    for (int i = 0; i < 25; ++i) {
        Steps(1);
        int angle = AngleOf(alive->GetTransform().Position().xy());
        if (angle != passed.back()) passed.push_back(angle);
    }
    EXPECT_EQ(passed, (std::vector<int>{300, 330, 0, 30, 60}));
    engine::Vec2 at = alive->GetTransform().Position().xy();
    EXPECT_NEAR(at.x, Cell(60).position.x, 1e-4f);
    EXPECT_NEAR(at.y, Cell(60).position.y, 1e-4f);
    // The assertion also guards the next line, which dereferences the mark it finds.
    ASSERT_EQ(world.FindAllWithTag(content::BulletTemplates::WarningCircle).size(), 1u);
    engine::Vec2 mark = world.FindWithTag(content::BulletTemplates::WarningCircle)->GetTransform().Position().xy();
    EXPECT_EQ(AngleOf(mark), 60);
}

// A floating bullet shows its moving picture for the later half of each way and
// is turned upside down on the way down only; it hurts only while low.
TEST_F(FallingBulletsTest, AFloatingBulletTurnsItsMovingPictureOverOnTheWayDownOnly) {
    // Rise, wait and fall take 10 steps apiece, about 30 in all, so the 40 steps of the loop
    // outlast the bullet.
    auto& bubble = Template<FloatingBullet>(content::SpiderMageTemplate::Floating);
    bubble.appearDurationInSec = 0.2f;
    bubble.waitingBeforeDestroyDurationInSec = 0.2f;
    bubble.fallingDurationInSec = 0.2f;
    auto& bullet = bubble.NewInstance(Cell(TopCell));
    engine::Ref<engine::SceneObject> alive(bullet);
    auto& picture = Part(bullet, "sprite");
    engine::Ref<engine::SpriteRenderer> renderer(*picture.GetComponent<engine::SpriteRenderer>());
    float floatHeight = 2;

    struct Seen {
        std::string sprite;
        float rotation;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
    for (int i = 0; i < 40 && alive; ++i) {
        Steps(1);
        // `picture` is a plain reference into the bullet, so the loop must leave before reading it
        // once the step has freed the bullet.
        if (!alive) break;
        EXPECT_EQ(alive->GetComponent<engine::CircleCollider>()->Enabled(),
                  Height(*alive) <= bubble.heightToAttack);
        Seen now{renderer->sprite.name, picture.GetTransform().LocalRotation()};
        // Equal neighbours are merged: the wait and the first half of the way down both show the
        // still picture unturned, which makes four entries rather than five.
        if (seen.empty() || !(seen.back() == now)) seen.push_back(now);
        EXPECT_LE(Height(*alive), floatHeight + 1e-4f);
    }
    EXPECT_FALSE(alive);
    EXPECT_EQ(seen, (std::vector<Seen>{{"bullet_floating", 0},
                                       {"bullet_floating_moving", 0},
                                       {"bullet_floating", 0},
                                       {"bullet_floating_moving", 180}}));
}

}  // namespace
