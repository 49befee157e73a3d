/*
 * Checks what a clone takes over from its source and when its components come to life. The fixture
 * builds a template of two objects whose probes refer to each other, to a child and to another
 * template, so the tests can tell which references turn to the copy and which stay. The probes
 * write their calls into one shared journal, whose order shows when each ran.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/Fresh.h"
#include "engine/World.h"

using enginetest::Probe;
using Journal = std::vector<std::string>;

namespace {

class Counter : public engine::Cloneable<Counter> {
public:
    engine::Fresh<std::vector<int>> seen;  // belongs to one live instance
    int authored = 0;
};

struct TemplateFixture : ::testing::Test {
    // Declared before the world, so it outlives the probes that hold its address.
    Journal journal;
    engine::World world;
    engine::SceneObject* other = nullptr;
    engine::SceneObject* root = nullptr;

    void SetUp() override {
        other = &world.Templates().Create("Other");
        root = &world.Templates().Create("Boss");
        root->tag = "Enemy";
        root->layer = 5;
        auto& hand = root->CreateChild("hand");
        // The hand sits off the root's centre, so a turn of the clone shows in the hand's
        // position.
        hand.GetTransform().SetLocalPosition({0.5f, 0, 0});
        auto& rootProbe = root->AddComponent<Probe>();
        rootProbe.label = "root";
        rootProbe.journal = &journal;
        rootProbe.value = 42;
        rootProbe.target = engine::Ref<engine::SceneObject>(hand);  // inside the template
        auto& handProbe = hand.AddComponent<Probe>();
        handProbe.label = "hand";
        handProbe.journal = &journal;
        handProbe.target = engine::Ref<engine::SceneObject>(*other);  // another template
        // The two probes point at each other, so whichever is copied first refers to one that has
        // no copy yet.
        rootProbe.peer = engine::Ref<Probe>(handProbe);
        handProbe.peer = engine::Ref<Probe>(rootProbe);
    }
};

TEST_F(TemplateFixture, TemplatesAreNeverRun) {
    world.Step(0.02f);
    world.Step(0.02f);
    EXPECT_TRUE(journal.empty());
    // The root carries this tag, yet a search of the world must not find a template.
    EXPECT_EQ(world.FindWithTag("Enemy"), nullptr);
}

TEST_F(TemplateFixture, CloneCopiesFieldsAndRemapsReferencesIntoItself) {
    engine::SceneObject& clone = world.Clone(*root, {1, 2, 0}, 90);
    EXPECT_EQ(journal, (Journal{"root:create", "root:enable", "hand:create", "hand:enable"}))
        << "creation calls run inside the clone call";
    EXPECT_FALSE(clone.IsTemplate());
    EXPECT_EQ(clone.tag, "Enemy");
    EXPECT_EQ(clone.layer, 5);
    EXPECT_EQ(clone.GetTransform().Position(), (engine::Vec3{1, 2, 0}));

    auto* rootProbe = clone.GetComponent<Probe>();
    auto& hand = *clone.Children().at(0);
    auto* handProbe = hand.GetComponent<Probe>();
    EXPECT_EQ(rootProbe->value, 42);
    EXPECT_EQ(rootProbe->target.Get(), &hand) << "a reference to a child points into the clone";
    EXPECT_EQ(rootProbe->peer.Get(), handProbe);
    EXPECT_EQ(handProbe->peer.Get(), rootProbe) << "references resolve whatever the component order";
    EXPECT_EQ(handProbe->target.Get(), other) << "a reference to another template stays as it is";

    // The hand's offset of (0.5, 0) turned by 90 degrees is (0, 0.5); added to the clone's place
    // at (1, 2) that gives (1, 2.5).
    engine::Vec3 handAt = hand.GetTransform().Position();
    EXPECT_NEAR(handAt.x, 1, 1e-5);
    EXPECT_NEAR(handAt.y, 2.5, 1e-5) << "the hand turned with its clone";
}

TEST_F(TemplateFixture, WritingIntoATemplateCarriesIntoLaterClones) {
    root->GetComponent<Probe>()->value = 7;
    auto& first = world.Clone(*root, {}, 0);
    root->GetComponent<Probe>()->value = 8;
    auto& second = world.Clone(*root, {}, 0);
    // A clone takes the values at the moment of the call and keeps no tie to its template, so the
    // first still has 7.
    EXPECT_EQ(first.GetComponent<Probe>()->value, 7);
    EXPECT_EQ(second.GetComponent<Probe>()->value, 8);
}

TEST_F(TemplateFixture, CloningAComponentReturnsTheCopysComponent) {
    auto& probe = *root->GetComponent<Probe>();
    // The whole object is cloned, and what comes back is the component in the copy that matches
    // the one passed in.
    Probe& copy = world.Clone(probe, {}, 0);
    EXPECT_NE(&copy, &probe);
    EXPECT_FALSE(copy.Object().IsTemplate());
    EXPECT_EQ(copy.value, 42);
}

TEST(Clone, FreshMembersStartEmptyInTheCopy) {
    engine::World world;
    auto& live = world.CreateObject("live");
    auto& counter = live.AddComponent<Counter>();
    counter.seen->push_back(1);
    counter.authored = 3;
    // The source here is a live object, not a template, and its list already holds an entry that
    // must not be carried over.
    auto& copy = *world.Clone(live).GetComponent<Counter>();
    EXPECT_TRUE(copy.seen->empty());
    EXPECT_EQ(copy.authored, 3);
}

TEST(Clone, InactiveTemplateGivesAnUncreatedCloneUntilActivated) {
    Journal journal;
    engine::World world;
    auto& t = world.Templates().Create("t");
    auto& p = t.AddComponent<Probe>();
    p.label = "p";
    p.journal = &journal;
    p.logFrames = false;
    // The clone takes over the inactive state, so its creation call waits until it is first
    // activated.
    t.SetActive(false);
    auto& clone = world.Clone(t, {}, 0);
    EXPECT_TRUE(journal.empty());
    clone.SetActive(true);
    // No frame has been stepped, so both calls ran inside SetActive, creation first.
    EXPECT_EQ(journal, (Journal{"p:create", "p:enable"}));
}

}  // namespace

namespace {

TEST_F(TemplateFixture, ToolsSeeEveryCreatedComponent) {
    std::vector<std::string> created;
    auto watch = world.ObserveComponentCreated().Subscribe([&](engine::Component* c) {
        // The cast holds because this fixture adds no components but probes. A template's
        // component would show up with the suffix and break the comparison.
        created.push_back(static_cast<Probe*>(c)->label + (c->Object().IsTemplate() ? " (template)" : ""));
    });
    world.Clone(*root, {}, 0);
    EXPECT_EQ(created, (std::vector<std::string>{"root", "hand"}));
    // The callback writes into a local list, so it is taken off before that list goes, since the
    // world lives longer.
    watch.Dispose();
}

}  // namespace
