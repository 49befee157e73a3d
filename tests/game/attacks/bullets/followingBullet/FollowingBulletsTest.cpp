#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/FrozenMageTemplate.h"
#include "content/PlayerTemplate.h"
#include "content/WitchMageTemplate.h"
#include "engine/Clock.h"
#include "engine/Collider.h"
#include "game/attacks/BattleField.h"
#include "game/attacks/bullets/core/Bullet.h"
#include "game/attacks/bullets/followingBullet/cloud/FollowingCloudBullet.h"
#include "game/attacks/bullets/followingBullet/key/FollowingBullet.h"
#include "game/common/Health.h"
#include "game/player/Player.h"

namespace {

using attacks::bullets::followingBullet::cloud::FollowingCloudBullet;
using attacks::bullets::followingBullet::key::FollowingBullet;
using attacktest::Endings;
using Direction = FollowingBullet::Direction;

constexpr float Appear = 0.1f;  // 5 steps
constexpr float Death = 0.2f;   // 10 steps

class FollowingBulletsTest : public ::testing::Test, public attacktest::BattleField {
protected:
    // A key of the given direction on the outer cell at `angle` (any whole degree), grown in after 5 steps.
    FollowingBullet& Key(Direction direction, int angle, Endings& endings) {
        auto& key = Template<FollowingBullet>(content::FrozenMageTemplate::IceKey);
        key.direction = direction;
        key.appearDurationInSec = Appear;
        return Made<FollowingBullet>(key.NewInstance(OnRing(angle)), endings);
    }

    FollowingCloudBullet& Cloud(int angle, Endings& endings) {
        auto& cloud = Template<FollowingCloudBullet>(content::WitchMageTemplate::StormCloud);
        cloud.direction = Direction::ToPlayer;
        cloud.appearDurationInSec = Appear;
        cloud.deathDurationInSec = Death;
        return Made<FollowingCloudBullet>(cloud.NewInstance(OnRing(angle)), endings);
    }

    template <class Kind>
    static Kind& Made(engine::SceneObject& clone, Endings& endings) {
        endings.Listen(*clone.GetComponent<attacks::bullets::core::Bullet>());
        return *clone.GetComponent<Kind>();
    }

    // A cell of the arena itself where there is one, so that "on the player's angle" is exact.
    static data::PositionData OnRing(int angle) {
        if (angle % 30 == 0) return Cell(angle);
        float r = static_cast<float>(angle) * 3.14159265f / 180;
        return {angle, {Radius * std::cos(r), Radius * std::sin(r)}};
    }

    // The bullet's angle about the centre, 0 to 360.
    static double AngleOf(const engine::SceneObject& bullet) {
        engine::Vec3 p = bullet.GetTransform().Position();
        double degrees = std::atan2(p.y, p.x) * 180 / 3.14159265358979;
        return degrees < 0 ? degrees + 360 : degrees;
    }

    static double DistanceOf(const engine::SceneObject& bullet) {
        return bullet.GetTransform().Position().xy().Length();
    }
};

struct MotionCase {
    const char* name;
    Direction direction;
    int startAngle;
    double angleAfterOneStep;  // the player stands at 270
};

class FollowingMotion : public FollowingBulletsTest, public ::testing::WithParamInterface<MotionCase> {};

// Step angle = 0.02 s × 90 × sign × (180 − separation) / 180; a positive sign turns
// clockwise. On the player's angle or opposite it the strict side test says clockwise of the player.
TEST_P(FollowingMotion, TurnsAboutTheCentreByTheSeparationFromThePlayer) {
    playerCollider.SetEnabled(false);
    player.GetTransform().SetPosition({Cell(270).position.x, Cell(270).position.y, 0});
    Endings endings;
    auto& key = Key(GetParam().direction, GetParam().startAngle, endings);
    Steps(5);
    EXPECT_NEAR(AngleOf(key.Object()), GetParam().startAngle, 1e-3) << "still appearing";
    Steps(1);
    EXPECT_NEAR(AngleOf(key.Object()), GetParam().angleAfterOneStep, 1e-3);
    EXPECT_NEAR(DistanceOf(key.Object()), Radius, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FollowingMotion,
    ::testing::Values(MotionCase{"ToPlayerFromTheRightGoesClockwise", Direction::ToPlayer, 0, 0 - 0.9 + 360},
                      MotionCase{"ToPlayerFromTheLeftGoesCounterClockwise", Direction::ToPlayer, 180, 180.9},
                      MotionCase{"FromPlayerOnThePlayersAngleGoesClockwiseAtFullSpeed", Direction::FromPlayer, 270, 268.2},
                      MotionCase{"ToPlayerOppositeStandsStill", Direction::ToPlayer, 90, 90},
                      MotionCase{"ToPlayerJustOffOppositeCreeps", Direction::ToPlayer, 89, 89 - 0.01}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Near the player a following bullet closes in fast and swings across its angle;
// it ends at its first contact, telling only the collide stream.
TEST_F(FollowingBulletsTest, AKeyThatReachesThePlayerIsCaughtAndGone) {
    Endings endings;
    auto& key = Key(Direction::ToPlayer, 300, endings);
    engine::Ref<engine::SceneObject> object(key.Object());
    Steps(40);
    EXPECT_EQ(endings, (Endings{0, 1, 0}));
    EXPECT_FALSE(object);
}

// The cloud rides on the player for its whole death span, even as the player
// steps away, and then vanishes without a further word.
TEST_F(FollowingBulletsTest, ACloudOnThePlayerClingsToItWhileItFlashesThenVanishes) {
    Endings endings;
    auto& cloud = Cloud(290, endings);
    engine::Ref<engine::SceneObject> object(cloud.Object());
    int contactStep = 0;
    while (endings.collided == 0 && contactStep < 100) {
        Steps(1);
        ++contactStep;
    }
    ASSERT_EQ(endings, (Endings{0, 1, 0}));
    EXPECT_FALSE(cloud.collider2d->Enabled());

    player.GetTransform().SetPosition({Radius, 0, 0});
    float brightest = 0;
    for (int i = 0; i < 8; ++i) {
        Steps(1);
        ASSERT_TRUE(object);
        EXPECT_EQ(object->GetTransform().Position().xy(), (engine::Vec2{Radius, 0}));
        brightest = std::max(brightest, cloud.flashSpriteRenderer->color.a);
    }
    EXPECT_GT(brightest, 0.5f) << "the lightning flashes";
    Steps(3);
    EXPECT_FALSE(object);
    EXPECT_EQ(endings, (Endings{0, 1, 0}));
}

// Ended by force while following, the cloud tells the force stream only once it
// has faded; while clinging, it lets go and fades at once.
TEST_F(FollowingBulletsTest, ACloudEndedByForceFadesFirstWhetherFollowingOrClinging) {
    playerCollider.SetEnabled(false);
    Endings following;
    auto& far = Cloud(90, following);
    Steps(6);
    far.ForceDestroy();
    EXPECT_FALSE(far.collider2d->Enabled());
    Steps(9);
    EXPECT_EQ(following, (Endings{}));
    Steps(2);
    EXPECT_EQ(following, (Endings{0, 0, 1}));

    playerCollider.SetEnabled(true);
    Endings clinging;
    auto& near = Cloud(270, clinging);
    Steps(2);
    ASSERT_EQ(clinging, (Endings{0, 1, 0}));
    near.ForceDestroy();
    player.GetTransform().SetPosition({Radius, 0, 0});
    Steps(3);
    EXPECT_NE(near.GetTransform().Position().xy(), (engine::Vec2{Radius, 0})) << "it no longer rides on the player";
    Steps(9);
    EXPECT_EQ(clinging, (Endings{0, 1, 1}));
}

// With the player gone or the battle decided, a following bullet ends by force
// instead of chasing a fighter that no longer plays.
TEST_F(FollowingBulletsTest, AFollowingBulletWhoseTargetIsGoneEndsByForce) {
    Endings key;
    Key(Direction::ToPlayer, 90, key);
    Endings cloud;
    Cloud(90, cloud);
    Steps(6);
    world.Destroy(player);  // at the end of the next frame
    Steps(2);
    EXPECT_EQ(key, (Endings{0, 0, 1}));
    Steps(10);
    EXPECT_EQ(cloud, (Endings{0, 0, 1}));
}

TEST_F(FollowingBulletsTest, AFollowingBulletEndsWhenThePlayerIsLockedOrOutOfHitPoints) {
    player.tag = "";
    content::PlayerTemplate::Create(world);
    auto& hero = world.Clone(world.Templates().Get(content::PlayerTemplate::Name), content::PlayerTemplate::StartPosition, 0);
    auto& fighter = *hero.GetComponent<player::Player>();
    Endings first;
    Key(Direction::ToPlayer, 90, first);
    Steps(8);
    EXPECT_EQ(first, (Endings{}));
    fighter.SetIsLocked(true);
    Steps(1);
    EXPECT_EQ(first, (Endings{0, 0, 1}));

    fighter.SetIsLocked(false);
    Endings second;
    Key(Direction::ToPlayer, 90, second);
    Steps(8);
    fighter.health->Damage(3, true);
    Steps(1);
    EXPECT_EQ(second, (Endings{0, 0, 1}));
}

}  // namespace
