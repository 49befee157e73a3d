/*
 * Checks the tweens that drive a scene object's transform: moves, rotations, scales and paths, in
 * world or local space, and what becomes of them when the object is destroyed. A tween is made,
 * the fixture's world is stepped by quarter seconds, and the transform is read back. Linear easing
 * and steps of 0.25 keep most expected values exact in binary, which is why plain equality is
 * enough.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/World.h"
#include "tween/ObjectTweens.h"
#include "tween/Sequence.h"
#include "tween/ValueTweens.h"

using engine::Vec3;

namespace engine {
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of
// Vec3; without it a failed comparison would not print as coordinates.
inline void PrintTo(const Vec3& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
}  // namespace engine
using tween::Ease;

namespace {

struct ObjectTweensTest : ::testing::Test {
    engine::World world;
    // Members are initialised in order of declaration, so world must stay above the references
    // taken from it.
    engine::SceneObject& object = world.CreateObject("o");
    engine::Transform& transform = object.GetTransform();

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) world.Step(0.25f);
    }
};

TEST_F(ObjectTweensTest, MovesInTheWorldOrAlongSingleLocalAxes) {
    auto& parent = world.CreateObject("parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    object.SetParent(&parent);
    transform.SetLocalPosition({0, 0, 0});
    tween::MoveTo(object, {20, 4, 0}, 1).SetEase(Ease::Linear);
    Run(2);
    // The parent stands at x = 10, so the object starts there in the world: halfway to 20 is 15,
    // which is 5 in local space.
    EXPECT_EQ(transform.Position(), (Vec3{15, 2, 0}));
    EXPECT_EQ(transform.LocalPosition(), (Vec3{5, 2, 0}));
    Run(2);
    EXPECT_EQ(transform.LocalPosition(), (Vec3{10, 4, 0}));

    tween::LocalMoveZTo(object, 2, 0.5f).SetEase(Ease::Linear);
    tween::LocalMoveXTo(object, 0, 0.5f).SetEase(Ease::Linear);
    world.Step(0.25f);
    EXPECT_EQ(transform.LocalPosition(), (Vec3{5, 4, 1})) << "each axis tween leaves the others alone";
    // Keeps the default ease, which does not matter here: the tween lasts one frame and just its
    // end value is compared.
    tween::LocalMoveYTo(object, 0, 0.25f);
    world.Step(0.25f);
    EXPECT_EQ(transform.LocalPosition(), (Vec3{0, 0, 2}));
}

TEST_F(ObjectTweensTest, RotatingToThreeSixtyIsOneFullTurn) {
    tween::LocalRotateTo(object, 360, 1).SetEase(Ease::Linear).SetLoops(-1);
    std::vector<float> seen;
    for (int frame = 0; frame < 5; ++frame) {
        world.Step(0.25f);
        seen.push_back(transform.LocalRotation());
    }
    // The fourth frame ends the first loop exactly and reads 0, the start of the next turn, not
    // 360.
    EXPECT_EQ(seen, (std::vector<float>{90, 180, 270, 0, 90})) << "each loop turns again from the start";

    auto& other = world.CreateObject("other");
    tween::RotateTo(other, 360, 0.5f).SetEase(Ease::Linear);
    Run(2);
    // Without loops the end value stays 360 and is not wrapped to 0, unlike the looping tween
    // above.
    EXPECT_EQ(other.GetTransform().Rotation(), 360);
}

TEST_F(ObjectTweensTest, ScalesUniformlyOrPerAxis) {
    tween::ScaleTo(object, 3, 0.5f).SetEase(Ease::Linear);
    world.Step(0.25f);
    EXPECT_EQ(transform.LocalScale(), (Vec3{2, 2, 2}));
    world.Step(0.25f);
    tween::ScaleTo(object, Vec3{1, 5, 3}, 0.5f).SetEase(Ease::Linear);
    world.Step(0.25f);
    // Starts from the 3 that the first tween left on all axes: halfway to {1, 5, 3} is {2, 4, 3}.
    EXPECT_EQ(transform.LocalScale(), (Vec3{2, 4, 3}));
}

TEST_F(ObjectTweensTest, FollowsAPathAtConstantSpeed) {
    // 3 units along x, then 4 along y: 7 units in 1.75 s.
    tween::PathTo(object, {{3, 0, 0}, {3, 4, 0}}, 1.75f).SetEase(Ease::Linear);
    Run(1);
    EXPECT_EQ(transform.Position(), (Vec3{1, 0, 0}));
    Run(3);
    // Four frames cover 4 units: the 3 along x and 1 of the leg along y. The object's own position
    // is the start of the path and is not listed.
    EXPECT_EQ(transform.Position(), (Vec3{3, 1, 0}));
    Run(3);
    EXPECT_EQ(transform.Position(), (Vec3{3, 4, 0}));

    auto& hand = world.CreateObject("hand");
    hand.SetParent(&object);
    hand.GetTransform().SetLocalPosition({0, 0, 0});
    // The first point equals the current position, so that leg has no length; the whole time goes
    // to the 2 units down.
    tween::LocalPathTo(hand, {{0, 0, 0}, {0, -2, 0}}, 0.5f).SetEase(Ease::Linear);
    Run(1);
    EXPECT_EQ(hand.GetTransform().LocalPosition(), (Vec3{0, -1, 0})) << "a path from where it stands";
}

TEST_F(ObjectTweensTest, ADestroyedObjectDropsItsTweensWithoutEffect) {
    float other = 0;
    int updates = 0, completions = 0;
    tween::Tween lift = tween::LocalMoveZTo(object, 1, 1).OnUpdate([&] { ++updates; });
    tween::Sequence both = tween::NewSequence()
                               .Append(tween::LocalMoveXTo(object, 1, 1))
                               .Join(tween::Float(0, 1, 1, [&](float v) { other = v; }).SetEase(Ease::Linear))
                               .OnComplete([&] { ++completions; });
    world.Step(0.25f);
    world.DestroyImmediate(object);
    // With the step before the destruction this makes 1.25 s, enough for the joined one-second
    // tween to finish and the sequence to complete.
    Run(4);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(lift.IsActive());
    // A handle may outlive its tween; calls on it then have no effect and can still be chained.
    lift.Restart().Kill();
    EXPECT_EQ(other, 1) << "the sequence goes on with its other tweens";
    EXPECT_EQ(completions, 1);
}

}  // namespace
