#include "game/enemy/specific/SpheresHolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"

namespace {

using enemy::specific::Sphere;
using enemy::specific::SpheresHolder;

// A holder of `count` spheres 2 units from the arena centre, with 0.1 s frames.
struct SpheresRig {
    engine::World world;
    engine::SceneObject& holderObject = world.CreateObject("spheres");
    SpheresHolder& holder = holderObject.AddComponent<SpheresHolder>();
    std::vector<Sphere*> spheres;

    explicit SpheresRig(int count = 3) {
        holder.sphereDistance = 2;
        for (int i = 0; i < count; ++i) {
            auto& object = holderObject.CreateChild("sphere");
            auto& sphere = object.AddComponent<Sphere>();
            sphere.sprite = object.AddComponent<engine::SpriteRenderer>();
            holder.spheres.emplace_back(sphere);
            spheres.push_back(&sphere);
        }
    }
    void Run(float seconds) {
        for (int i = 0; i < std::lround(seconds * 10); ++i) world.Step(0.1f);
    }
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (Sphere* s : spheres) shown.push_back(s->Object().ActiveSelf());
        return shown;
    }
    float Alpha(int i) const { return spheres[i]->sprite->color.a; }
    float AngleOf(int i) const {
        engine::Vec3 p = spheres[i]->Object().GetTransform().Position();
        float degrees = std::atan2(p.y, p.x) * 57.29578f;
        return degrees < 0 ? degrees + 360 : degrees;
    }
};

TEST(SpheresHolderTest, OnlyThreeSpheresAreLaidOutAThirdOfATurnApart) {
    SpheresRig two(2);
    EXPECT_THROW(
        {
            try {
                two.holder.LayOut();
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), "Spheres size must be equal 3");
                throw;
            }
        },
        std::invalid_argument);

    SpheresRig rig;
    rig.holder.sphereIndex = 0;
    rig.holder.LayOut();
    EXPECT_EQ(rig.holder.sphereIndex, 2);
    EXPECT_NEAR(rig.AngleOf(0), 120, 0.01f);
    EXPECT_NEAR(rig.AngleOf(1), 240, 0.01f);
    EXPECT_NEAR(rig.AngleOf(2), 0, 0.01f);
    EXPECT_NEAR(rig.spheres[0]->Object().GetTransform().LocalPosition().x, -1, 1e-4f);
}

// They circle the centre counter-clockwise once every 5 s, each lap from where it began.
TEST(SpheresHolderTest, SpheresCircleTheCentreOnceEveryFiveSeconds) {
    SpheresRig rig;
    rig.holder.LayOut();
    rig.Run(0.1f);  // the revolution starts before the first frame
    float start = rig.AngleOf(2);
    rig.Run(1.5f);
    EXPECT_NEAR(rig.AngleOf(2) - start, 108, 0.5f);
    rig.Run(5);
    EXPECT_NEAR(rig.AngleOf(2) - start, 108, 0.5f);
    EXPECT_NEAR(rig.spheres[2]->Object().GetTransform().Position().x * rig.spheres[2]->Object().GetTransform().Position().x +
                    rig.spheres[2]->Object().GetTransform().Position().y * rig.spheres[2]->Object().GetTransform().Position().y,
                4, 0.01f);
}

// The last goes first and the first comes back first; a sphere goes inactive only
// when its fade-out completes, and one brought back during it is shown again at once.
TEST(SpheresHolderTest, DecrementHidesFromTheLastAndIncrementShowsBack) {
    SpheresRig rig;
    rig.holder.LayOut();
    rig.Run(0.1f);
    for (int i = 0; i < 4; ++i) rig.holder.Decrement();  // the fourth does nothing
    EXPECT_EQ(rig.holder.sphereIndex, -1);
    rig.Run(0.5f);
    EXPECT_EQ(rig.Shown(), (std::vector<bool>{true, true, true}));
    EXPECT_GT(rig.Alpha(0), 0.05f);  // fading
    EXPECT_LT(rig.Alpha(0), 0.95f);
    rig.Run(0.6f);
    EXPECT_EQ(rig.Shown(), (std::vector<bool>{false, false, false}));

    rig.holder.Increment();
    EXPECT_EQ(rig.holder.sphereIndex, 0);
    EXPECT_EQ(rig.Shown(), (std::vector<bool>{true, false, false}));
    rig.Run(1.1f);
    EXPECT_FLOAT_EQ(rig.Alpha(0), 1);

    // Fading out, brought back halfway: it fades in from there and stays.
    rig.holder.Decrement();
    rig.Run(0.5f);
    rig.holder.Increment();
    rig.Run(1.5f);
    EXPECT_EQ(rig.Shown(), (std::vector<bool>{true, false, false}));
    EXPECT_FLOAT_EQ(rig.Alpha(0), 1);

    rig.holder.Increment();
    rig.holder.Increment();
    rig.holder.Increment();  // all shown: nothing
    EXPECT_EQ(rig.holder.sphereIndex, 2);
}

TEST(SpheresHolderTest, ResetFadesEverySphereBackIn) {
    SpheresRig rig;
    rig.holder.LayOut();
    rig.Run(0.1f);
    rig.holder.Decrement();
    rig.holder.Decrement();
    rig.Run(1.1f);
    rig.holder.Reset();
    EXPECT_EQ(rig.holder.sphereIndex, 2);
    EXPECT_EQ(rig.Shown(), (std::vector<bool>{true, true, true}));
    rig.Run(0.5f);
    EXPECT_GT(rig.Alpha(2), 0.05f);  // fading in
    EXPECT_LT(rig.Alpha(2), 0.95f);
    rig.Run(0.6f);
    EXPECT_FLOAT_EQ(rig.Alpha(1), 1);
    EXPECT_FLOAT_EQ(rig.Alpha(2), 1);
}

}  // namespace
