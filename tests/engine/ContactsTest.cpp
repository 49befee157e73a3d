/*
 * Runs a small world frame by frame and checks which contact calls its colliders make, to whom, in
 * what order and in which step. Stage owns the world and one journal; each body gets a circle
 * collider and a TouchProbe that writes the calls it hears into that journal. Stage::Step runs one
 * frame and hands the entries out, leaving the journal empty, so a test compares exactly what
 * happened since its last read. Calls made outside a step, as when a collider is disabled, land in
 * the same journal and are read directly where their timing matters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/BoxCollider.h"
#include "engine/CircleCollider.h"
#include "engine/LayerMask.h"
#include "engine/World.h"
#include "rx/SubscriptionBag.h"

using engine::BoxCollider;
using engine::CircleCollider;
using engine::Collider;
using engine::SceneObject;
using engine::Vec2;
using Journal = std::vector<std::string>;

namespace {

// Writes each contact call it hears as "label:call:other object".
class TouchProbe : public engine::Cloneable<TouchProbe> {
public:
    // Kept apart from the object's name, so two probes on one object can be told apart. A clone
    // starts with the same label as its source and must be given a new one if the test has to
    // distinguish them.
    std::string label;
    // Not owned. Null means the calls are heard but not written down. Clones carry the pointer
    // along and so write to the same journal as their source.
    Journal* journal = nullptr;
    std::function<void(Collider&)> onEnter;

protected:
    void OnTriggerEnter(Collider& other) override {
        Note("enter", other);
        // Runs after the note, because the callback may destroy the other object, whose name Note
        // reads, or this probe's own object.
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider& other) override { Note("stay", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }

private:
    void Note(const char* call, Collider& other) {
        if (journal) journal->push_back(label + ":" + call + ":" + other.Object().name);
    }
};

// Members are destroyed in reverse order of declaration, so journal must stay above world. The
// probes hold the journal's address, so a Stage has to stay where it was built.
struct Stage {
    Journal journal;  // outlives the world, which may report to it while closing
    engine::World world;

    TouchProbe& Probe(SceneObject& object, const std::string& label) {
        auto& probe = object.AddComponent<TouchProbe>();
        probe.label = label;
        probe.journal = &journal;
        return probe;
    }

    // A root object with a circle collider and a probe named after it.
    SceneObject& Body(const std::string& name, Vec2 at, float radius = 0.5f) {
        // With the default radius of 0.5, two bodies overlap when their centres are less than 1
        // apart; most distances below are chosen around that. The order of Body calls is also the
        // order in which the colliders join, which decides the order of the expected entries.
        auto& object = world.CreateObject(name);
        object.GetTransform().SetPosition(at);
        object.AddComponent<CircleCollider>().radius = radius;
        Probe(object, name);
        return object;
    }

    // The calls heard during one frame of exactly one fixed step.
    Journal Step() {
        world.Step(0.02f);
        // Also returns what was written between the previous read and this step. A test that cares
        // whether a call came before the step must empty the journal itself first.
        return std::exchange(journal, {});
    }
};

TEST(Contacts, EnterStayAndExitAsBodiesMeetAndPart) {
    Stage s;
    s.Body("a", {0, 0});
    auto& b = s.Body("b", {3, 0});
    EXPECT_EQ(s.Step(), Journal{});

    // The radii add up to 1, so a distance of 0.9 is an overlap and the earlier 3 was not.
    b.GetTransform().SetPosition({0.9f, 0});
    EXPECT_EQ(s.Step(), (Journal{"a:enter:b", "b:enter:a"}));
    EXPECT_EQ(s.Step(), (Journal{"a:stay:b", "b:stay:a"}));

    b.GetTransform().SetPosition({3, 0});
    EXPECT_EQ(s.Step(), (Journal{"a:exit:b", "b:exit:a"}));
    EXPECT_EQ(s.Step(), Journal{});

    b.GetTransform().SetPosition({0.5f, 0});
    s.world.Step(0.04f);  // two fixed steps in one frame
    // Read straight from the journal, which the previous Step left empty. The first fixed step
    // finds the new overlap and the second already counts it as lasting, so one frame holds both
    // enter and stay.
    EXPECT_EQ(s.journal, (Journal{"a:enter:b", "b:enter:a", "a:stay:b", "b:stay:a"}));
}

TEST(Contacts, PairsAreToldInTheOrderTheirCollidersJoined) {
    Stage s;
    // Joined in this order, but lying in another order along x.
    s.Body("first", {0.6f, 0});
    // Along x the order is second, third, first, and all three overlap, being at most 0.6 apart. A
    // search that sorts by position must therefore put its pairs back into joining order:
    // first-second, first-third, second-third, with the earlier collider of each pair told first.
    s.Body("second", {0, 0});
    s.Body("third", {0.3f, 0});
    EXPECT_EQ(s.Step(), (Journal{"first:enter:second", "second:enter:first", "first:enter:third", "third:enter:first",
                                 "second:enter:third", "third:enter:second"}));
}

TEST(Contacts, CollidersOfOneObjectNeverTouchEachOther) {
    Stage s;
    auto& a = s.Body("a", {0, 0});
    // The box lies right on top of the circle, yet that pair yields no call. Only circle-child and
    // box-child count, two calls each, which makes the four entries expected below.
    a.AddComponent<BoxCollider>();
    auto& child = a.CreateChild("child");
    child.AddComponent<CircleCollider>();
    s.Probe(child, "child");
    // The child is an object of its own: it touches its parent's two colliders.
    EXPECT_EQ(s.Step(), (Journal{"a:enter:child", "child:enter:a", "a:enter:child", "child:enter:a"}));
}

TEST(Contacts, TheLayerMatrixDecidesWhichLayersTouch) {
    struct Case {
        int layerA, layerB;
        std::vector<std::pair<int, int>> keptApart;
        bool touch;
    };
    // The pair 3 and 5 is tried both ways round, since setting one order must hold for the other.
    // Keeping 3 from 5 must leave 3 with 3 and 3 with 4 alone, and a layer can also be kept apart
    // from itself.
    const Case cases[] = {
        {0, 0, {}, true},         {3, 5, {{3, 5}}, false},  {5, 3, {{3, 5}}, false},
        {3, 3, {{3, 5}}, true},   {3, 4, {{3, 5}}, true},   {7, 7, {{7, 7}}, false},
        {31, 0, {{0, 31}}, false}, {32, 0, {}, false},  // a layer outside 0-31 touches nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.layerA) + " with " + std::to_string(c.layerB));
        Stage s;
        for (auto [x, y] : c.keptApart) s.world.GetPhysics().SetLayersCollide(x, y, false);
        s.Body("a", {0, 0}).layer = c.layerA;
        s.Body("b", {0.5f, 0}).layer = c.layerB;
        // One touching pair gives two enter calls, one for each side.
        EXPECT_EQ(s.Step().size(), c.touch ? 2u : 0u);
        // The query must agree with what the step did, also for layer 32, where it answers false
        // instead of throwing as SetLayersCollide does.
        EXPECT_EQ(s.world.GetPhysics().LayersCollide(c.layerA, c.layerB), c.touch);
    }
}

TEST(Contacts, KeepingLayersApartEndsTheirContactsInTheNextStep) {
    Stage s;
    s.Body("a", {0, 0}).layer = 2;
    s.Body("b", {0.5f, 0}).layer = 4;
    // Takes the two enter calls out of the journal, so that the next read starts with the contact
    // already under way.
    s.Step();
    // Set as (4, 2) here and undone as (2, 4) below: the matrix is symmetric. The bodies have not
    // moved, so the layers alone end and restart the contact.
    s.world.GetPhysics().SetLayersCollide(4, 2, false);
    EXPECT_EQ(s.Step(), (Journal{"a:exit:b", "b:exit:a"}));
    s.world.GetPhysics().SetLayersCollide(2, 4, true);
    EXPECT_EQ(s.Step(), (Journal{"a:enter:b", "b:enter:a"}));
    EXPECT_THROW(s.world.GetPhysics().SetLayersCollide(0, 32, false), std::out_of_range);
}

TEST(LayerMask, HoldsLayersByBit) {
    // Takes in both ends of the range, 0 and 31. Contains answers false for anything outside it,
    // even on All(), whereas FromLayers throws for such a layer.
    const auto mask = engine::LayerMask::FromLayers({0, 3, 31});
    EXPECT_TRUE(mask.Contains(0));
    EXPECT_TRUE(mask.Contains(3));
    EXPECT_TRUE(mask.Contains(31));
    EXPECT_FALSE(mask.Contains(1));
    EXPECT_FALSE(mask.Contains(-1));
    EXPECT_TRUE(engine::LayerMask::All().Contains(31));
    EXPECT_FALSE(engine::LayerMask::All().Contains(32));
    EXPECT_FALSE(engine::LayerMask::None().Contains(0));
    EXPECT_THROW(engine::LayerMask::FromLayers({32}), std::out_of_range);
}

TEST(Contacts, ADisabledColliderTouchesNothingAndDisablingEndsItsContactsAtOnce) {
    Stage s;
    auto& a = s.Body("a", {0, 0});
    auto& b = s.Body("b", {0.5f, 0});
    auto& collider = *a.GetComponent<CircleCollider>();
    collider.SetEnabled(false);
    EXPECT_EQ(s.Step(), Journal{});

    collider.SetEnabled(true);  // joins again, now after b
    EXPECT_EQ(s.Step(), (Journal{"b:enter:a", "a:enter:b"}));

    collider.SetEnabled(false);
    // Read before any step runs, which proves that the exit comes from SetEnabled itself. The step
    // after it must not tell the exit a second time.
    EXPECT_EQ(std::exchange(s.journal, {}), Journal{"b:exit:a"})
        << "the partner hears it at once; the disabled side is not told";
    EXPECT_EQ(s.Step(), Journal{});

    b.SetActive(false);  // the partner of an enabled collider goes inactive
    collider.SetEnabled(true);
    EXPECT_EQ(s.Step(), Journal{});
    // b joins anew when it becomes active, now after a, so a is told first again.
    b.SetActive(true);
    EXPECT_EQ(s.Step(), (Journal{"a:enter:b", "b:enter:a"}));
    b.SetActive(false);
    // Only a is told, as the side that went inactive hears nothing of its own leaving. Step
    // returns everything since the last read, so this does not settle whether the exit came from
    // SetActive or from the step.
    EXPECT_EQ(s.Step(), Journal{"a:exit:b"});
}

TEST(Contacts, DestroyingOneSideEndsTheContactWhenItGoes) {
    Stage s;
    s.Body("a", {0, 0});
    auto& b = s.Body("b", {0.5f, 0});
    s.Step();

    s.world.Destroy(b);  // at the end of the next frame, after its fixed step
    // b still takes part in this frame's fixed step, hence both stays. The exit follows when b is
    // removed, and only the survivor hears it.
    EXPECT_EQ(s.Step(), (Journal{"a:stay:b", "b:stay:a", "a:exit:b"}));
    EXPECT_EQ(s.Step(), Journal{});
}

// Colliders that go only clear their place in the list; the places are closed once as many have
// gone as are left. Either way the rest are paired in the order they joined, and one whose place
// moved in the close still leaves its contacts when disabled.
TEST(Contacts, PairsKeepTheirOrderAsCollidersGoAndTheirPlacesClose) {
    Stage s;
    // The hub's radius of 5 covers all the spokes, which stand 0.5 apart with radius 0.1 and so do
    // not touch one another. Each contact is therefore one between the hub and a spoke.
    s.Body("hub", {0, 0}, 5);
    std::vector<SceneObject*> spokes;
    for (int i = 0; i < 6; ++i) spokes.push_back(&s.Body(std::to_string(i), {static_cast<float>(i) / 2, 0}, 0.1f));
    s.Step();
    // Each call runs a frame, so a bare hubHears() serves to pass a frame and drop its entries,
    // such as the one in which a spoke is destroyed.
    auto hubHears = [&] {
        Journal heard;
        for (const std::string& entry : s.Step())
            if (entry.starts_with("hub:")) heard.push_back(entry.substr(4));
        return heard;
    };

    s.world.Destroy(*spokes[1]);
    hubHears();
    EXPECT_EQ(hubHears(), (Journal{"stay:0", "stay:2", "stay:3", "stay:4", "stay:5"}));
    // With these three, four of the seven colliders are gone and the hub, 3 and 5 are left. The
    // pointers to the destroyed spokes stay in the vector and must not be used again.
    for (int i : {0, 2, 4}) s.world.Destroy(*spokes[static_cast<std::size_t>(i)]);
    hubHears();  // now most places are empty, and they close at the next step
    EXPECT_EQ(hubHears(), (Journal{"stay:3", "stay:5"}));

    spokes[3]->GetComponent<Collider>()->SetEnabled(false);
    // The exit was written while the collider was being disabled, ahead of the step that adds the
    // stay.
    EXPECT_EQ(hubHears(), (Journal{"exit:3", "stay:5"}));
    spokes[3]->GetComponent<Collider>()->SetEnabled(true);
    // Joining again puts 3 behind 5, so its enter comes last although it stands nearer and was
    // created earlier.
    EXPECT_EQ(hubHears(), (Journal{"stay:5", "enter:3"}));
}

TEST(Contacts, CallsMayDestroyTheirOwnSideOrTheOtherAtOnce) {
    {
        Stage s;
        auto& a = s.Body("a", {0, 0});
        s.Body("b", {0.5f, 0});
        // The exit is told from inside the enter call. b's own enter, still due at that moment,
        // has to be dropped because b no longer exists.
        a.GetComponent<TouchProbe>()->onEnter = [&](Collider& other) { s.world.DestroyImmediate(other.Object()); };
        EXPECT_EQ(s.Step(), (Journal{"a:enter:b", "a:exit:b"})) << "b went before it heard of a";
        EXPECT_EQ(s.Step(), Journal{});
    }
    {
        Stage s;
        auto& a = s.Body("a", {0, 0});
        s.Body("b", {0.5f, 0});
        a.GetComponent<TouchProbe>()->onEnter = [&](Collider&) { s.world.DestroyImmediate(a); };
        // b had not yet been told of the contact, so it hears neither an enter nor an exit.
        EXPECT_EQ(s.Step(), Journal{"a:enter:b"});
        EXPECT_EQ(s.Step(), Journal{});
    }
}

TEST(Contacts, CallsMayDisableCloneAndDestroyWhileContactsAreBeingTold) {
    Stage s;
    // The template itself takes no part in contacts; only its clone does.
    auto& spark = s.world.Templates().Create("spark");
    spark.AddComponent<CircleCollider>();
    auto& sparkProbe = spark.AddComponent<TouchProbe>();
    sparkProbe.label = "spark";
    sparkProbe.journal = &s.journal;

    auto& a = s.Body("a", {0, 0});
    auto& b = s.Body("b", {0.5f, 0});
    auto& c = s.Body("c", {0, 0.5f});
    // a hears another enter when the clone arrives in the second frame. Without this guard the
    // callback would then clone again and use b after it was destroyed.
    bool once = true;
    a.GetComponent<TouchProbe>()->onEnter = [&](Collider&) {
        if (!std::exchange(once, false)) return;
        c.GetComponent<CircleCollider>()->SetEnabled(false);  // its pairs were not told yet
        s.world.Clone(spark, {0, 0, 0}, 0);                    // joins from the next step
        s.world.Destroy(b);                                    // goes at the end of the frame
    };
    // All three bodies overlap, so a-b, a-c and b-c were due. Disabling c in the first call
    // cancels both of its pairs without an enter or an exit, while b, destroyed only at the end of
    // the frame, still hears its enter.
    EXPECT_EQ(s.Step(), (Journal{"a:enter:b", "b:enter:a", "a:exit:b"}));
    EXPECT_EQ(s.Step(), (Journal{"a:enter:spark", "spark:enter:a"}));
}

TEST(Contacts, ACloneOfALiveBodyTakesPartOnItsOwn) {
    Stage s;
    s.Body("a", {0, 0});
    auto& b = s.Body("b", {0.5f, 0});
    s.Step();
    // The clone lies exactly on b and so overlaps both b and a.
    auto& copy = s.world.Clone(b);
    copy.name = "copy";
    copy.GetComponent<TouchProbe>()->label = "copy";
    // The running contact of b is not copied: its clone gets enters while a and b go on with
    // stays. The clone joined last, so its pairs follow theirs.
    EXPECT_EQ(s.Step(), (Journal{"a:stay:b", "b:stay:a", "a:enter:copy", "copy:enter:a", "b:enter:copy",
                                 "copy:enter:b"}));
    s.world.DestroyImmediate(b);
    // Both partners of b hear the exit at once, in joining order.
    EXPECT_EQ(std::exchange(s.journal, {}), (Journal{"a:exit:b", "copy:exit:b"}));
    EXPECT_EQ(s.Step(), (Journal{"a:stay:copy", "copy:stay:a"}));
}

TEST(Contacts, BoxesTurnWithTheirObjectAndSizesFollowItsScale) {
    struct Shape {
        bool box;
        Vec2 size;  // a circle's radius in x
        Vec2 at;
        float rotation = 0;
        engine::Vec3 scale{1, 1, 1};
    };
    struct Case {
        const char* name;
        Shape a, b;
        bool touch;
    };
    // The corner cases fail a mere bounds test. A circle of radius 0.3 at (0.75, 0.75) reaches
    // down to 0.45, inside the box's 0.5, yet its centre is about 0.354 from the corner. A box
    // turned by 45 degrees has its edge at x + y = 0.707, short of the neighbour's corner at (0.4,
    // 0.4). That pair appears both ways round, since the separating axis may belong to either box.
    const Case cases[] = {
        {"box side against circle", {true, {2, 1}, {0, 0}}, {false, {0.25f, 0}, {1.2f, 0}}, true},
        {"circle beyond the box's short side", {true, {2, 1}, {0, 0}}, {false, {0.25f, 0}, {0, 0.8f}}, false},
        {"turned box reaches the circle", {true, {2, 1}, {0, 0}, 90}, {false, {0.25f, 0}, {0, 0.8f}}, true},
        {"turned box misses the circle", {true, {2, 1}, {0, 0}, 90}, {false, {0.25f, 0}, {1.2f, 0}}, false},
        {"circle over a box corner", {true, {1, 1}, {0, 0}}, {false, {0.3f, 0}, {0.7f, 0.7f}}, true},
        {"circle just off a box corner", {true, {1, 1}, {0, 0}}, {false, {0.3f, 0}, {0.75f, 0.75f}}, false},
        {"boxes side by side", {true, {1, 1}, {0, 0}}, {true, {1, 1}, {1.1f, 0}}, false},
        {"a turned box reaches its neighbour", {true, {1, 1}, {0, 0}, 45}, {true, {1, 1}, {1.1f, 0}}, true},
        {"a turned box's edge passes a corner", {true, {1, 1}, {0, 0}, 45}, {true, {1, 1}, {0.9f, 0.9f}}, false},
        {"a corner short of a turned box's edge", {true, {1, 1}, {0, 0}}, {true, {1, 1}, {0.9f, 0.9f}, 45}, false},
        {"turned boxes cross", {true, {3, 0.2f}, {0, 0}, 30}, {true, {3, 0.2f}, {0, 0}, -60}, true},
        {"circles within reach", {false, {0.5f, 0}, {0, 0}}, {false, {0.5f, 0}, {0.9f, 0}}, true},
        {"circles out of reach", {false, {0.5f, 0}, {0, 0}}, {false, {0.5f, 0}, {1.1f, 0}}, false},
        {"circle grows by its larger scale", {false, {0.5f, 0}, {0, 0}, 0, {1, -3, 1}}, {false, {0.1f, 0}, {1.5f, 0}},
         true},
        {"box stretched along x", {true, {1, 1}, {0, 0}, 0, {-4, 1, 1}}, {false, {0.1f, 0}, {2.05f, 0}}, true},
        {"box stretched, then turned", {true, {1, 1}, {0, 0}, 90, {4, 1, 1}}, {false, {0.1f, 0}, {2.05f, 0}}, false},
    };
    // Scales count by size, not sign. A radius of 0.5 under (1, -3) becomes 1.5, which with 0.1
    // reaches past 1.5. A unit box scaled by -4 is 2 wide on each side and reaches 2.1, past 2.05.
    // Turned by 90 degrees, that length lies along y and the same circle is missed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage s;
        for (const Shape* shape : {&c.a, &c.b}) {
            auto& object = s.world.CreateObject(shape == &c.a ? "a" : "b");
            object.GetTransform().SetPosition(shape->at);
            object.GetTransform().SetRotation(shape->rotation);
            object.GetTransform().SetLocalScale(shape->scale);
            if (shape->box)
                object.AddComponent<BoxCollider>().size = shape->size;
            else
                object.AddComponent<CircleCollider>().radius = shape->size.x;
            s.Probe(object, object.name);
        }
        EXPECT_EQ(s.Step().size(), c.touch ? 2u : 0u);
    }
}

TEST(Contacts, TheShapeSitsAtItsOffsetCarriedThroughTheParents) {
    Stage s;
    auto& parent = s.world.CreateObject("parent");
    parent.GetTransform().SetPosition({10, 0});
    parent.GetTransform().SetRotation(90);
    parent.GetTransform().SetLocalScale({2, 2, 1});
    auto& child = parent.CreateChild("child");
    auto& circle = child.AddComponent<CircleCollider>();
    // The offset (1, 0) is doubled to (2, 0), turned to (0, 2) and moved by the parent to (10, 2).
    // The circle's radius of 0.5 doubles to 1.
    circle.offset = {1, 0};
    s.Probe(child, "child");

    const Collider::Shape shape = circle.WorldShape();
    EXPECT_NEAR(shape.center.x, 10, 1e-5f);
    EXPECT_NEAR(shape.center.y, 2, 1e-5f);
    EXPECT_FLOAT_EQ(shape.radius, 1);

    // The distance is 1.05 and the radii sum to 1.1, so they just touch.
    auto& near = s.Body("near", {10, 3.05f}, 0.1f);
    EXPECT_EQ(s.Step(), (Journal{"child:enter:near", "near:enter:child"}));
    // An unturned shape would sit at (12, 0), only 0.95 away. From the real centre it is about
    // 2.26, so the contact has to end.
    near.GetTransform().SetPosition({11.05f, 0});  // where the shape would be without the turn
    EXPECT_EQ(s.Step(), (Journal{"child:exit:near", "near:exit:child"}));
}

// A collider on a child tells that child's components only, in a clone as in any object.
TEST(Contacts, TheBodyIsTheCollidersOwnObject) {
    Stage s;
    auto& boss = s.world.Templates().Create("boss");
    // This probe must stay silent: the collider is on the hand, and a parent's components are not
    // told of it.
    s.Probe(boss, "boss");
    auto& hand = boss.CreateChild("hand");
    hand.GetTransform().SetLocalPosition({2, 0});
    hand.AddComponent<CircleCollider>();
    s.Probe(hand, "hand");
    s.Probe(hand, "sleeping").SetEnabled(false);  // hears touches all the same

    SceneObject* touched = nullptr;
    // Joins before the clone does, so the target's call comes first.
    s.Body("target", {2, 0.5f}).GetComponent<TouchProbe>()->onEnter = [&](Collider& other) {
        touched = &other.Object();
    };
    auto& clone = s.world.Clone(boss, {0, 0, 0}, 0);
    EXPECT_EQ(s.Step(), (Journal{"target:enter:hand", "hand:enter:target", "sleeping:enter:target"}));
    // The collider handed over must belong to the clone's own child, not to the template's hand.
    EXPECT_EQ(touched, clone.Children().front().get());
}

TEST(Contacts, StreamsCarryTheSameMomentsAsTheCalls) {
    Stage s;
    // Has no probe, so whatever is written for a comes from the streams alone.
    auto& a = s.world.CreateObject("a");
    auto& collider = a.AddComponent<CircleCollider>();
    auto& b = s.Body("b", {3, 0});
    // Declared after the stage, so it goes before the collider and the journal its handlers refer
    // to.
    rx::SubscriptionBag bag;
    auto note = [&](const char* call) {
        return [&s, call](Collider* other) { s.journal.push_back(std::string(call) + ":" + other->Object().name); };
    };
    bag.Add(collider.ObserveTriggerEnter().Subscribe(note("enter")));
    bag.Add(collider.ObserveTriggerStay().Subscribe(note("stay")));
    bag.Add(collider.ObserveTriggerExit().Subscribe(note("exit")));

    b.GetTransform().SetPosition({0.5f, 0});
    // The stream speaks at a's turn in the order: a joined first, so its entry precedes b's call.
    EXPECT_EQ(s.Step(), (Journal{"enter:b", "b:enter:a"}));
    EXPECT_EQ(s.Step(), (Journal{"stay:b", "b:stay:a"}));
    b.GetComponent<CircleCollider>()->SetEnabled(false);
    EXPECT_EQ(s.journal, Journal{"exit:b"});
}

TEST(Contacts, AClonedColliderHasStreamsOfItsOwn) {
    Stage s;
    auto& orb = s.world.Templates().Create("orb");
    auto& original = orb.AddComponent<CircleCollider>();
    Journal heardByOriginal, heardByClone;
    rx::SubscriptionBag bag;
    auto noteIn = [](Journal& heard) { return [&heard](Collider* other) { heard.push_back(other->Object().name); }; };
    // Subscribed before cloning, so a clone that shared or copied the stream would show up in
    // heardByOriginal.
    bag.Add(original.ObserveTriggerEnter().Subscribe(noteIn(heardByOriginal)));

    auto& copy = s.world.Clone(original, {0, 0, 0}, 0);
    bag.Add(copy.ObserveTriggerEnter().Subscribe(noteIn(heardByClone)));
    s.Body("b", {0.5f, 0});
    s.Step();
    EXPECT_EQ(heardByOriginal, Journal{});
    EXPECT_EQ(heardByClone, Journal{"b"});
}

}  // namespace

// Crowds on three layers, searched each way the step pairs its groups (a few against many,
// many against many, within one layer), must give exactly the pairs that overlap on layers
// that touch, told in the order their colliders joined.
TEST(Contacts, CrowdsOnManyLayersTouchExactlyAsEveryPairTestedWould) {
    struct Case {
        int few, many, within;
    };
    // The three cases stress one against many, a larger group against many, and a crowd that
    // touches within its own layer.
    for (Case c : {Case{1, 200, 0}, Case{40, 200, 0}, Case{3, 60, 80}}) {
        Stage s;
        constexpr int Few = 1, Many = 2, Within = 3;
        // Closes these layers to everything first, layer 0 included. The two pairs opened
        // afterwards are then the only ones left, so bodies within Few or within Many do not touch
        // each other.
        for (int layer : {Few, Many, Within})
            for (int other = 0; other < engine::LayerMask::LayerCount; ++other)
                s.world.GetPhysics().SetLayersCollide(layer, other, false);
        s.world.GetPhysics().SetLayersCollide(Few, Many, true);
        s.world.GetPhysics().SetLayersCollide(Within, Within, true);

        std::vector<SceneObject*> bodies;
        std::uint32_t seed = 7;
        // The fixed seed gives the same crowd on each run. Unsigned arithmetic wraps by
        // definition, and the shift binds tighter than &, so this returns bits 8 to 23 of the
        // seed.
        auto next = [&] { return (seed = seed * 1664525u + 1013904223u) >> 8 & 0xffff; };
        auto place = [&](int count, int layer, const char* prefix) {
            for (int i = 0; i < count; ++i) {
                // Coordinates run from -10 to 9.99 and radii from 0.2 to 0.99. Braces evaluate
                // left to right, so x is drawn before y.
                Vec2 at{static_cast<float>(next() % 2000) / 100 - 10, static_cast<float>(next() % 2000) / 100 - 10};
                auto& body = s.Body(prefix + std::to_string(i), at, 0.2f + static_cast<float>(next() % 80) / 100);
                body.layer = layer;
                bodies.push_back(&body);
            }
        };
        place(c.many, Many, "m");
        place(c.few, Few, "f");
        place(c.within, Within, "w");
        // With radius 30 it overlaps every body in the crowd, so a search that ignored layers
        // would report it at once.
        bodies.push_back(&s.Body("loner", {0, 0}, 30));  // on layer 0, kept apart from all three

        Journal expected;
        // bodies was filled in joining order, so running j above i gives the pairs in the order
        // the step must tell them. Both sides use the same Overlaps, which means this checks the
        // pairing and not the geometry.
        for (std::size_t i = 0; i < bodies.size(); ++i)
            for (std::size_t j = i + 1; j < bodies.size(); ++j) {
                auto& a = *bodies[i]->GetComponent<Collider>();
                auto& b = *bodies[j]->GetComponent<Collider>();
                if (!s.world.GetPhysics().LayersCollide(bodies[i]->layer, bodies[j]->layer)) continue;
                if (!a.WorldShape().Overlaps(b.WorldShape())) continue;
                expected.push_back(bodies[i]->name + ":enter:" + bodies[j]->name);
                expected.push_back(bodies[j]->name + ":enter:" + bodies[i]->name);
            }
        // Guards against passing with nothing to compare. Entries come in twos, so this demands at
        // least three pairs.
        EXPECT_GT(expected.size(), 4u) << "the crowd is dense enough to touch";
        EXPECT_EQ(s.Step(), expected) << c.few << " few, " << c.many << " many, " << c.within << " within";
    }
}
