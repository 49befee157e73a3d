/*
 * Checks that an object's world position, rotation and scale stay right when something above it in
 * the hierarchy changes. Each run builds a chain of three objects, reads the lowest one's world
 * values, applies one change from the parameter list and reads them again. The expected values
 * come from a copy of the chain in a new world, built from local values alone, so no earlier
 * reading can affect them.
 */
#include "engine/Transform.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/World.h"

namespace {

// World values of one object, in the order in which Of fills them.
struct Placement {
    engine::Vec3 position;
    float rotation;
    engine::Vec3 scale;
};

// A grandparent, a parent and a child: the world values of the child after a change
// above it must be those of the same hierarchy built afresh, which has nothing kept.
class TransformTest : public testing::TestWithParam<std::function<void(engine::World&, engine::SceneObject&)>> {
protected:
    // Mixes rotation with uneven scale on different levels, so a change at the top affects more
    // than the child's position. Returns the lowest object; the tests reach the others through
    // Parent and Root.
    static engine::SceneObject& Chain(engine::World& world) {
        auto& top = world.CreateObject("top");
        top.GetTransform().SetLocalPosition({1, 2, 0});
        top.GetTransform().SetLocalRotation(30);
        auto& middle = top.CreateChild("middle");
        middle.GetTransform().SetLocalPosition({0, 1, 0.5f});
        middle.GetTransform().SetLocalScale({2, 0.8f, 1});
        auto& bottom = middle.CreateChild("bottom");
        bottom.GetTransform().SetLocalPosition({0.5f, 0, 0.25f});
        bottom.GetTransform().SetLocalRotation(-45);
        return bottom;
    }

    static Placement Of(const engine::SceneObject& object) {
        const engine::Transform& t = object.GetTransform();
        return {t.Position(), t.Rotation(), t.LossyScale()};
    }

    // A copy of the object's whole line of parents with their local values, made without any history.
    static Placement Afresh(const engine::SceneObject& object) {
        std::vector<const engine::SceneObject*> line;
        // Inserting at the front puts the root first, so each copy's parent exists before the copy
        // is made.
        for (const engine::SceneObject* o = &object; o; o = o->Parent()) line.insert(line.begin(), o);
        // This world ends with the function, which is why the result is returned by value.
        engine::World world;
        engine::SceneObject* copy = nullptr;
        for (const engine::SceneObject* original : line) {
            // The first object has no copy above it and becomes a root; each later one becomes a
            // child of the copy before it.
            copy = copy ? &copy->CreateChild(original->name) : &world.CreateObject(original->name);
            copy->GetTransform().SetLocalPosition(original->GetTransform().LocalPosition());
            copy->GetTransform().SetLocalRotation(original->GetTransform().LocalRotation());
            copy->GetTransform().SetLocalScale(original->GetTransform().LocalScale());
        }
        return Of(*copy);
    }
};

TEST_P(TransformTest, WorldValuesFollowEveryChangeAbove) {
    engine::World world;
    engine::SceneObject& bottom = Chain(world);
    // Without this first reading there would be no earlier values for the change to make stale,
    // and the test would prove little.
    Of(bottom);  // the values are kept from here on
    GetParam()(world, bottom);
    Placement now = Of(bottom), expected = Afresh(bottom);
    // Compared exactly, without a tolerance: a chain with a history must give the very same floats
    // as a fresh one with the same local values.
    EXPECT_EQ(now.position, expected.position);
    EXPECT_EQ(now.rotation, expected.rotation);
    EXPECT_EQ(now.scale, expected.scale);
}

// Each function is a test of its own. Together they change the root, the middle and the child
// itself, through local and world setters, and also swap or remove parents.
INSTANTIATE_TEST_SUITE_P(
    Changes, TransformTest,
    testing::Values(
        [](engine::World&, engine::SceneObject& b) { b.Root().GetTransform().SetLocalPosition({-3, 0, 1}); },
        [](engine::World&, engine::SceneObject& b) { b.Root().GetTransform().SetLocalRotation(120); },
        [](engine::World&, engine::SceneObject& b) { b.Parent()->GetTransform().SetLocalScale({1, 3, 1}); },
        [](engine::World&, engine::SceneObject& b) { b.Parent()->GetTransform().SetPosition({4, 4, 0}); },
        [](engine::World&, engine::SceneObject& b) { b.GetTransform().SetRotation(10); },
        [](engine::World& w, engine::SceneObject& b) {
            // The child gets a new parent, which then moves, so the second change has to reach the
            // child along the new line and not the old one.
            auto& other = w.CreateObject("other");
            other.GetTransform().SetLocalRotation(90);
            b.SetParent(&other);
            other.GetTransform().SetLocalPosition({0, -2, 0});
        },
        [](engine::World&, engine::SceneObject& b) { b.Parent()->SetParent(nullptr); },
        [](engine::World&, engine::SceneObject& b) {
            b.Root().GetTransform().SetLocalPosition({2, -1, 0});
            b.Parent()->GetTransform().Position();  // the middle is made again, the bottom is still behind
        },
        [](engine::World&, engine::SceneObject& b) {
            // Three changes on two levels with no reading in between, so the child has to catch up
            // with all of them at once.
            b.Root().GetTransform().SetLocalRotation(200);
            b.Parent()->GetTransform().SetLocalPosition({1, 1, 1});
            b.Root().GetTransform().SetLocalScale({0.5f, 0.5f, 1});
        }));

}  // namespace
