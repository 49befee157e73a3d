#include "engine/ComponentCast.h"

#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/World.h"

namespace {

// An interface that lies after other parts of the components that take it, as game interfaces do.
struct Lockable {
    virtual ~Lockable() = default;
    bool locked = false;
};
struct Padding {
    virtual ~Padding() = default;
    double weight = 1;
};
class Guard : public engine::Cloneable<Guard>, public Padding, public Lockable {};
class Door : public engine::Cloneable<Door>, public Lockable {};
class Lamp : public engine::Cloneable<Lamp> {};

TEST(ComponentCast, AnswersAsDynamicCastForEveryKindAndEveryObject) {
    engine::World world;
    std::vector<engine::SceneObject*> objects;
    // Two of each kind: the second is answered from what the first taught.
    for (int i = 0; i < 2; ++i) {
        auto& guard = world.CreateObject("guard");
        guard.AddComponent<Lamp>();
        guard.AddComponent<Guard>();
        auto& door = world.CreateObject("door");
        door.AddComponent<Door>();
        objects.insert(objects.end(), {&guard, &door});
    }
    for (engine::SceneObject* object : objects) {
        for (const auto& component : object->Components()) {
            engine::Component* c = component.get();
            EXPECT_EQ(engine::ComponentCast<Lockable>(c), dynamic_cast<Lockable*>(c)) << object->name;
            EXPECT_EQ(engine::ComponentCast<Padding>(c), dynamic_cast<Padding*>(c)) << object->name;
            EXPECT_EQ(engine::ComponentCast<const Guard>(c), dynamic_cast<const Guard*>(c)) << object->name;
            EXPECT_EQ(engine::ComponentCast<engine::Component>(c), c);
        }
        // The lamp comes first on a guard, so the look-up passes over it to the guard's interface.
        Lockable* lock = object->GetComponent<Lockable>();
        ASSERT_NE(lock, nullptr);
        lock->locked = true;
        EXPECT_NE(static_cast<void*>(lock), static_cast<void*>(object->Components().back().get()))
            << "the interface's part is not at the component's start";
        EXPECT_EQ(object->GetComponents<Lockable>().size(), 1u);
    }
    EXPECT_TRUE(objects[2]->GetComponent<Guard>()->locked);
    EXPECT_EQ(objects[1]->GetComponent<Lamp>(), nullptr);
    EXPECT_EQ(engine::ComponentCast<Lockable>(nullptr), nullptr);
}

}  // namespace
