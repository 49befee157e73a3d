#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/BulletTemplates.h"
#include "content/CellBulletTemplates.h"
#include "content/RockMageTemplate.h"
#include "engine/CircleCollider.h"
#include "engine/SpriteRenderer.h"
#include "game/attacks/BattleField.h"
#include "game/attacks/bullets/WarningCircle.h"
#include "game/attacks/bullets/staticBullet/bomb/BombBullet.h"
#include "game/attacks/bullets/staticBullet/fire/FireBullet.h"
#include "game/attacks/bullets/staticBullet/frozenWall/StaticBullet.h"
#include "game/common/FieldPositionHelper.h"

namespace {

using attacks::bullets::staticBullet::bomb::BombBullet;
using attacks::bullets::staticBullet::fire::FireBullet;
using attacks::bullets::staticBullet::frozenWall::StaticBullet;
using attacktest::Endings;
using common::FieldLayer;
using common::FieldPositionHelper;
using content::CellBulletTemplates;

constexpr int CellTopCell = 90;  // away from the player

class CellBulletsTest : public ::testing::Test, public attacktest::BattleField {
protected:
    CellBulletsTest() {
        // Earlier tests of this program may have left entries behind.
        FieldPositionHelper::TakenPositions.clear();
        FieldPositionHelper::TakenNearPositions.clear();
    }
    ~CellBulletsTest() override {
        FieldPositionHelper::TakenPositions.clear();
        FieldPositionHelper::TakenNearPositions.clear();
    }

    StaticBullet& Wall(const char* name, float appearDurationInSec) {
        auto& wall = Template<StaticBullet>(name);
        wall.appearDurationInSec = appearDurationInSec;
        wall.deathDurationInSec = 0.3f;
        return wall;
    }

    static const StaticBullet* Holder(int angle, FieldLayer layer) {
        auto& taken = layer == FieldLayer::Far ? FieldPositionHelper::TakenPositions
                                               : FieldPositionHelper::TakenNearPositions;
        auto found = taken.find(angle);
        return found == taken.end() ? nullptr : dynamic_cast<const StaticBullet*>(found->second.Get());
    }

    // Where the warning circles made so far stand, in the order they were made, and their colours.
    std::vector<int> WarningAngles() {
        std::vector<int> angles;
        for (engine::SceneObject* circle : world.FindAllWithTag(content::BulletTemplates::WarningCircle)) {
            engine::Vec2 p = circle->GetTransform().Position().xy();
            angles.push_back(FieldPositionHelper::FindNearestAngle(std::atan2(p.y, p.x) * 57.29578f));
        }
        return angles;
    }
};

// A wall holds its cell only once it has grown in; a newer holder of the cell
// pushes the older one out, which shrinks away without a word; the other ring's
// cell at the same angle is another cell.
TEST_F(CellBulletsTest, WallsTakeTheirCellWhenGrownAndTheNewerHolderWins) {
    auto& slow = Wall(content::RockMageTemplate::Boulder, 0.3f);
    Endings first;
    first.Listen(*slow.NewInstance(Cell(CellTopCell)).GetComponent<StaticBullet>());
    auto& inner = Wall(content::RockMageTemplate::Wall, 0.05f);
    auto& innerWall = *inner.NewInstance(FieldPositionHelper::GetPosByAngle(FieldLayer::Near, CellTopCell))
                           .GetComponent<StaticBullet>();
    Steps(5);
    EXPECT_EQ(Holder(CellTopCell, FieldLayer::Far), nullptr) << "still growing";
    EXPECT_EQ(Holder(CellTopCell, FieldLayer::Near), &innerWall);

    // A faster wall made later on the same cell registers first, then the slow one pushes it out.
    auto& fast = Wall(content::RockMageTemplate::Boulder, 0.05f);
    engine::Ref<StaticBullet> fastWall(*fast.NewInstance(Cell(CellTopCell)).GetComponent<StaticBullet>());
    Endings second;
    second.Listen(*fastWall);
    Steps(5);
    EXPECT_EQ(Holder(CellTopCell, FieldLayer::Far), fastWall.Get());

    Steps(10);
    const StaticBullet* slowWall = Holder(CellTopCell, FieldLayer::Far);
    ASSERT_NE(slowWall, nullptr);
    EXPECT_NE(slowWall, fastWall.Get());
    EXPECT_EQ(Holder(CellTopCell, FieldLayer::Near), &innerWall) << "the inner ring is another cell";
    EXPECT_TRUE(fastWall) << "it shrinks away first";
    EXPECT_FALSE(fastWall->Object().GetComponent<engine::CircleCollider>()->Enabled());

    Steps(20);
    EXPECT_FALSE(fastWall);
    EXPECT_EQ(second, Endings{}) << "a wall pushed out says nothing";
    EXPECT_EQ(first, Endings{});
    EXPECT_TRUE(FieldPositionHelper::IsPositionTaken(CellTopCell, FieldLayer::Far));
}

// Clearing the arena by force while walls hold cells, grow or shrink: the holders
// shrink away once, the growing wall is untouched and takes its cell afterwards;
// clearing at once removes every holder on the spot.
TEST_F(CellBulletsTest, ClearingTheArenaWhileWallsHoldGrowAndShrinkIsSafe) {
    auto& rock = Wall(content::RockMageTemplate::Boulder, 0.05f);
    engine::Ref<engine::SceneObject> held(rock.NewInstance(Cell(0)));
    engine::Ref<engine::SceneObject> pushed(rock.NewInstance(Cell(30)));
    Steps(5);
    rock.NewInstance(Cell(30));  // will push the other one out
    Steps(5);
    ASSERT_TRUE(pushed);
    rock.appearDurationInSec = 0.3f;
    engine::Ref<engine::SceneObject> growing(rock.NewInstance(Cell(60)));
    Steps(1);

    FieldPositionHelper::ClearAllPositions(false);
    FieldPositionHelper::ClearAllPositions(false);
    EXPECT_TRUE(FieldPositionHelper::TakenPositions.empty());
    Steps(20);
    EXPECT_FALSE(held);
    EXPECT_FALSE(pushed);
    ASSERT_TRUE(growing);
    EXPECT_TRUE(FieldPositionHelper::IsPositionTaken(60, FieldLayer::Far));

    FieldPositionHelper::ClearAllPositions(true);
    EXPECT_FALSE(growing);
    EXPECT_TRUE(FieldPositionHelper::TakenPositions.empty());
    Steps(2);
}

// A flame cannot hurt while it warns, however long that lasts; then it burns for
// its time and goes out by itself. Its red ring stands on its own cell.
TEST_F(CellBulletsTest, AFlameHurtsOnlyAfterItsWarning) {
    auto& flame = Template<FireBullet>(CellBulletTemplates::Flame);
    flame.startDurationInSec = 1.5f;
    flame.activeDurationInSec = 0.5f;
    Endings endings;
    auto& fire = flame.NewInstance(Cell(CellTopCell));
    endings.Listen(*fire.GetComponent<FireBullet>());
    engine::Ref<engine::CircleCollider> collider(*fire.GetComponent<engine::CircleCollider>());
    EXPECT_EQ(WarningAngles(), std::vector<int>{CellTopCell});

    int harmlessFrames = 0;
    while (!collider->Enabled() && harmlessFrames < 200) {
        Steps(1);
        ++harmlessFrames;
    }
    EXPECT_EQ(harmlessFrames, 75);  // 1.5 s of 0.02 s frames
    Steps(26);
    EXPECT_FALSE(collider);
    EXPECT_EQ(endings.destroyed, 1);
}

TEST_F(CellBulletsTest, AFlameDoesNotHoldItsCell) {
    auto& flame = Template<FireBullet>(CellBulletTemplates::Flame);
    engine::Ref<engine::SceneObject> older(flame.NewInstance(Cell(CellTopCell)));
    Steps(3);
    flame.NewInstance(Cell(CellTopCell));
    Steps(3);
    EXPECT_TRUE(older);
    EXPECT_FALSE(FieldPositionHelper::IsPositionTaken(CellTopCell, FieldLayer::Far));
}

// A bomb marks its cell, then the clockwise and the counter-clockwise neighbour.
// Untouched it swells red and ends by itself; touched, it is gone at once and
// tells of the contact instead.
TEST_F(CellBulletsTest, ABombMarksThreeCellsAndEndsByItselfOrAtItsFirstTouch) {
    auto& bomb = Template<BombBullet>(CellBulletTemplates::CellBomb);
    bomb.duration = 0.5f;
    Endings untouched;
    auto& lonely = bomb.NewInstance(Cell(0));
    untouched.Listen(*lonely.GetComponent<BombBullet>());
    EXPECT_EQ(WarningAngles(), (std::vector<int>{0, 330, 30}));
    Steps(24);
    EXPECT_EQ(untouched, Endings{});
    Steps(3);
    EXPECT_EQ(untouched, (Endings{1, 0, 0}));

    Endings touched;
    engine::Ref<engine::SceneObject> onPlayer(bomb.NewInstance(Cell(270)));
    touched.Listen(*onPlayer->GetComponent<BombBullet>());
    Steps(2);
    EXPECT_FALSE(onPlayer);
    EXPECT_EQ(touched, (Endings{0, 1, 0}));
}

}  // namespace
