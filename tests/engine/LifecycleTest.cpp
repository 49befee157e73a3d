#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "Probe.h"
#include "engine/World.h"

using enginetest::Probe;
using Journal = std::vector<std::string>;

namespace {

Probe& AddProbe(engine::SceneObject& o, const std::string& label, Journal& journal, bool logFrames = true) {
    auto& p = o.AddComponent<Probe>();
    p.label = label;
    p.journal = &journal;
    p.logFrames = logFrames;
    return p;
}

// A per-world service that remembers its world and makes another service as it is made.
struct WorldBoundService {
    explicit WorldBoundService(engine::World& own) : world(&own) {}
    engine::World* world;
};
struct ServiceMakingService {
    explicit ServiceMakingService(engine::World& own) : made(&own.Service<WorldBoundService>()) {}
    WorldBoundService* made;
};

TEST(Services, EachWorldKeepsItsOwnWhateverWorldAskedBefore) {
    engine::World outer;
    WorldBoundService& outers = outer.Service<WorldBoundService>();
    EXPECT_EQ(outers.world, &outer);
    {
        engine::World inner;
        ServiceMakingService& maker = inner.Service<ServiceMakingService>();
        EXPECT_EQ(maker.made, &inner.Service<WorldBoundService>());
        EXPECT_EQ(inner.Service<WorldBoundService>().world, &inner);
        EXPECT_EQ(&inner.Service<ServiceMakingService>(), &maker);
        EXPECT_EQ(&outer.Service<WorldBoundService>(), &outers);
    }
    engine::World later;  // may well sit where the last one did
    EXPECT_EQ(later.Service<WorldBoundService>().world, &later);
    EXPECT_EQ(&outer.Service<WorldBoundService>(), &outers);
    EXPECT_EQ(outer.Service<ServiceMakingService>().made, &outers);
}

// Records which phase of the frame runs when, through a frame hook and a probe.
TEST(Frame, PhasesRunInOrder) {
    Journal journal;  // outlives the world, which reports to it while closing
    engine::World world;
    auto& o = world.CreateObject("o");
    AddProbe(o, "p", journal);
    world.AddHook(engine::FramePhase::Tweens, [&] { journal.push_back("tweens"); });
    world.AddHook(engine::FramePhase::Draw, [&] { journal.push_back("draw"); });
    journal.clear();  // creation calls happen at once for a root made outside any scene build

    world.Step(0.02f);
    EXPECT_EQ(journal, (Journal{"p:start", "p:fixed", "p:update", "tweens", "p:late", "draw"}));
}

// A hook may remove itself while it runs and still use what it holds; hooks added meanwhile run
// from the next frame on, and a removed one never again.
TEST(Frame, HooksRemovedOrAddedWhileRunningTakeEffectNextFrame) {
    Journal journal;
    engine::World world;
    std::uint64_t first = 0, second = 0;
    first = world.AddHook(engine::FramePhase::Tweens, [&, label = std::string(40, 'a')] {
        world.RemoveHook(first);
        world.RemoveHook(second);
        world.AddHook(engine::FramePhase::Tweens, [&] { journal.push_back("added"); });
        journal.push_back(label.substr(0, 1));
    });
    second = world.AddHook(engine::FramePhase::Tweens, [&] { journal.push_back("second"); });

    world.Step(0.02f);
    EXPECT_EQ(journal, (Journal{"a", "second"}));  // the frame's hooks were due when it began
    world.Step(0.02f);
    EXPECT_EQ(journal, (Journal{"a", "second", "added"}));
}

TEST(Frame, FixedStepsFollowScaledTimeAndTheClamp) {
    Journal journal;  // outlives the world, which reports to it while closing
    engine::World world;
    AddProbe(world.CreateObject("o"), "p", journal);
    auto fixedCount = [&] { return std::count(journal.begin(), journal.end(), "p:fixed"); };

    world.Step(0.05f);  // two steps, 0.01 left over
    EXPECT_EQ(fixedCount(), 2);
    world.Step(0.01f);  // the remainder completes a third
    EXPECT_EQ(fixedCount(), 3);

    journal.clear();
    world.Step(5.0f);  // a hitch is clamped to 1/3 s: 16 steps
    EXPECT_EQ(fixedCount(), 16);
    EXPECT_FLOAT_EQ(world.GetClock().UnscaledDeltaTime(), 1.0f / 3.0f);

    journal.clear();
    world.GetClock().SetTimeScale(0);
    world.Step(0.1f);
    EXPECT_EQ(fixedCount(), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "p:update"), 1) << "frame calls go on at time scale 0";
    EXPECT_EQ(world.GetClock().DeltaTime(), 0.0f);
}

class DeltaReader : public engine::Cloneable<DeltaReader> {
public:
    float inFixed = -1, inUpdate = -1;

protected:
    void FixedUpdate() override { inFixed = engine::Time::DeltaTime(); }
    void Update() override { inUpdate = engine::Time::DeltaTime(); }
};

TEST(Frame, DeltaTimeReadsTheFixedStepInsideFixedSteps) {
    engine::World world;
    auto& reader = world.CreateObject("o").AddComponent<DeltaReader>();
    world.GetClock().SetTimeScale(0.5f);
    world.Step(0.1f);
    EXPECT_FLOAT_EQ(reader.inFixed, 0.02f);
    EXPECT_FLOAT_EQ(reader.inUpdate, 0.05f);
}

TEST(Lifecycle, SceneObjectsAreCreatedAfterTheWholeSceneIsBuilt) {
    Journal journal;  // outlives the world, which reports to it while closing
    engine::World world;
    world.Scenes().Register("Arena", [&](engine::World& w) {
        AddProbe(w.CreateObject("a"), "a", journal, false);
        journal.push_back("built a");
        auto& b = w.CreateObject("b");
        b.SetActive(false);
        AddProbe(b, "b", journal, false);
        journal.push_back("built b");
    });
    world.Scenes().LoadNow("Arena");
    EXPECT_EQ(journal, (Journal{"built a", "built b", "a:create", "a:enable"})) << "inactive b is not created yet";

    journal.clear();
    world.FindAllWithTag("");  // no effect; makes sure queries do not create
    auto& b = *world.Scenes().Active().Roots()[1];
    b.SetActive(true);
    EXPECT_EQ(journal, (Journal{"b:create", "b:enable"}));
}

TEST(Lifecycle, ActivationAndEnablingCallEnableAndDisable) {
    Journal journal;  // outlives the world, which reports to it while closing
    engine::World world;
    auto& parent = world.CreateObject("parent");
    auto& child = parent.CreateChild("child");
    auto& p = AddProbe(parent, "p", journal, false);
    AddProbe(child, "c", journal, false);
    world.Step(0.02f);
    journal.clear();

    parent.SetActive(false);
    EXPECT_EQ(journal, (Journal{"p:disable", "c:disable"}));
    EXPECT_FALSE(child.ActiveInHierarchy());
    journal.clear();
    child.SetActive(false);  // already inactive through its parent: no call
    parent.SetActive(true);
    EXPECT_EQ(journal, (Journal{"p:enable"}));
    journal.clear();
    p.SetEnabled(false);
    p.SetEnabled(false);
    p.SetEnabled(true);
    EXPECT_EQ(journal, (Journal{"p:disable", "p:enable"}));
}

TEST(Lifecycle, StartComesOnceBeforeTheFirstFrameCallAndWaitsForEnabling) {
    Journal journal;  // outlives the world, which reports to it while closing
    engine::World world;
    auto& o = world.CreateObject("o");
    auto& p = AddProbe(o, "p", journal);
    p.SetEnabled(false);
    world.Step(0.02f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "p:start"), 0);
    p.SetEnabled(true);
    world.Step(0.02f);
    world.Step(0.02f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "p:start"), 1);
    auto start = std::find(journal.begin(), journal.end(), "p:start");
    auto fixed = std::find(journal.begin(), journal.end(), "p:fixed");
    EXPECT_LT(start, fixed);
}

// A component made during a frame gets its first frame call in the next frame.
class Spawner : public engine::Cloneable<Spawner> {
public:
    Journal* journal = nullptr;
    bool spawned = false;

protected:
    void Update() override {
        if (spawned) return;
        spawned = true;
        // Made inactive so the probe is wired before its creation call.
        auto& late = GetWorld().CreateObject("late");
        late.SetActive(false);
        AddProbe(late, "late", *journal);
        late.SetActive(true);
    }
};

TEST(Lifecycle, AWaitingComponentStartsOnTheFrameAfterWhateverLetsItRun) {
    struct Way {
        const char* name;
        bool shown;  // whether its grandparent starts shown (else the component starts disabled)
        std::function<void(engine::World&, engine::SceneObject&, Probe&)> wake;
    };
    const Way ways[] = {
        {"enabled", true, [](engine::World&, engine::SceneObject&, Probe& p) { p.SetEnabled(true); }},
        {"its grandparent shown", false,
         [](engine::World&, engine::SceneObject& o, Probe&) { o.Parent()->Parent()->SetActive(true); }},
        {"moved under a shown object", false,
         [](engine::World& world, engine::SceneObject& o, Probe&) { o.SetParent(&world.CreateObject("shown")); }},
    };
    for (const Way& way : ways) {
        Journal journal;
        engine::World world;
        auto& grandparent = world.CreateObject("grandparent");
        grandparent.SetActive(way.shown);
        auto& o = grandparent.CreateChild("parent").CreateChild("o");
        auto& p = AddProbe(o, "p", journal, false);
        if (way.shown) p.SetEnabled(false);
        for (int i = 0; i < 3; ++i) world.Step(0.02f);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "p:start"), 0) << way.name;
        way.wake(world, o, p);
        world.Step(0.02f);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "p:start"), 1) << way.name;
    }
}

TEST(Lifecycle, ComponentCreatedDuringAFrameRunsFromTheNextFrame) {
    Journal journal;  // outlives the world, which reports to it while closing
    engine::World world;
    world.CreateObject("spawner").AddComponent<Spawner>().journal = &journal;
    world.Step(0.02f);
    EXPECT_EQ(journal, (Journal{"late:create", "late:enable"}));
    journal.clear();
    world.Step(0.02f);
    EXPECT_EQ(journal, (Journal{"late:start", "late:fixed", "late:update", "late:late"}));
}

TEST(Lifecycle, DeferredDestructionHappensAtTheEndOfTheFrameWithChildren) {
    Journal journal;  // outlives the world, which reports to it while closing
    engine::World world;
    auto& parent = world.CreateObject("parent");
    auto& child = parent.CreateChild("child");
    AddProbe(parent, "p", journal, false);
    AddProbe(child, "c", journal, false);
    engine::Ref<engine::SceneObject> parentRef(parent), childRef(child);
    world.Step(0.02f);
    journal.clear();

    world.Destroy(parent);
    EXPECT_TRUE(parentRef) << "still there until the frame ends";
    EXPECT_TRUE(parent.IsDestroying());
    world.Step(0.02f);
    EXPECT_EQ(journal, (Journal{"p:disable", "c:disable", "p:destroyed", "c:destroyed"}));
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_TRUE(parentRef == nullptr);
}

TEST(Lifecycle, ImmediateDestructionAndStaleReferences) {
    Journal journal;  // outlives the world, which reports to it while closing
    engine::World world;
    auto& o = world.CreateObject("o");
    auto& p = AddProbe(o, "p", journal, false);
    engine::Ref<Probe> probeRef(p);
    engine::Ref<engine::SceneObject> objectRef(o);
    std::unordered_map<engine::Ref<Probe>, int> byProbe{{probeRef, 7}};
    journal.clear();

    world.DestroyImmediate(o);
    EXPECT_EQ(journal, (Journal{"p:disable", "p:destroyed"}));
    EXPECT_EQ(probeRef.Get(), nullptr);
    EXPECT_EQ(objectRef.Get(), nullptr);
    EXPECT_EQ(byProbe.at(probeRef), 7) << "a dead reference keeps its identity as a key";
    world.Step(0.02f);  // nothing left to run, nothing dangling
}

TEST(Lifecycle, NeverCreatedComponentsGetNoDestructionCall) {
    Journal journal;  // outlives the world, which reports to it while closing
    engine::World world;
    auto& o = world.CreateObject("o");
    o.SetActive(false);
    AddProbe(o, "p", journal);
    world.DestroyImmediate(o);
    EXPECT_TRUE(journal.empty());
}

TEST(Lifecycle, FindWithTagSeesOnlyActiveObjects) {
    engine::World world;
    auto& a = world.CreateObject("a");
    a.tag = "Player";
    EXPECT_EQ(world.FindWithTag("Player"), &a);
    a.SetActive(false);
    EXPECT_EQ(world.FindWithTag("Player"), nullptr);
}

TEST(Transform, WorldPlacementFollowsParents) {
    engine::World world;
    auto& parent = world.CreateObject("parent");
    parent.GetTransform().SetLocalPosition({1, 0, 0});
    parent.GetTransform().SetLocalRotation(90);
    parent.GetTransform().SetLocalScale({2, 2, 1});
    auto& child = parent.CreateChild("child");
    child.GetTransform().SetLocalPosition({1, 0, 0.5f});

    engine::Vec3 p = child.GetTransform().Position();
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.y, 2, 1e-5);
    EXPECT_NEAR(p.z, 0.5, 1e-5);
    child.GetTransform().SetPosition({3, 0, 0});
    EXPECT_NEAR(child.GetTransform().Position().x, 3, 1e-5);
    EXPECT_NEAR(child.GetTransform().Position().y, 0, 1e-5);

    child.SetParent(nullptr);  // keeps its world placement
    EXPECT_NEAR(child.GetTransform().LocalPosition().x, 3, 1e-5);
    EXPECT_NEAR(child.GetTransform().Rotation(), 90, 1e-5);
}

}  // namespace

namespace {

TEST(Lifecycle, DestroyingOneComponentLeavesItsObject) {
    Journal journal;
    engine::World world;
    auto& o = world.CreateObject("o");
    auto& gone = AddProbe(o, "gone", journal, false);
    AddProbe(o, "stays", journal, false);
    engine::Ref<Probe> goneRef(gone);
    journal.clear();

    world.Destroy(gone);
    EXPECT_TRUE(goneRef);
    world.Step(0.02f);
    EXPECT_FALSE(goneRef);
    EXPECT_EQ(o.Components().size(), 1u);
    EXPECT_EQ(journal, (Journal{"gone:start", "stays:start", "gone:disable", "gone:destroyed"}))
        << "deferred: it still runs in the frame of the call";
}

}  // namespace

// Components that go only clear their place in the frame order; the places are closed once as
// many have gone as are left. Either way the rest keep their order, and one whose place moved in
// the close still stops when disabled and runs again when enabled.
TEST(Lifecycle, TheFrameOrderHoldsAsComponentsGoAndTheirPlacesClose) {
    Journal journal;  // outlives the world, which reports to it while closing
    engine::World world;
    std::vector<Probe*> probes;
    auto add = [&](int label) {
        probes.push_back(&AddProbe(world.CreateObject("o"), std::to_string(label), journal));
    };
    for (int i = 0; i < 8; ++i) add(i);
    auto updatedInAFrame = [&] {
        journal.clear();
        world.Step(0.02f);
        Journal updated;
        for (const std::string& entry : journal)
            if (entry.ends_with(":update")) updated.push_back(entry.substr(0, entry.find(':')));
        return updated;
    };
    auto destroy = [&](std::initializer_list<int> which) {
        for (int i : which) world.Destroy(probes[static_cast<std::size_t>(i)]->Object());
        updatedInAFrame();  // they go at its end
    };
    updatedInAFrame();

    destroy({1, 4});
    EXPECT_EQ(updatedInAFrame(), (Journal{"0", "2", "3", "5", "6", "7"}));
    destroy({0, 2, 5, 6});  // now most places are empty, and they close
    EXPECT_EQ(updatedInAFrame(), (Journal{"3", "7"}));

    probes[3]->SetEnabled(false);
    EXPECT_EQ(updatedInAFrame(), (Journal{"7"}));
    probes[3]->SetEnabled(true);
    add(8);
    updatedInAFrame();  // the newcomer starts
    EXPECT_EQ(updatedInAFrame(), (Journal{"3", "7", "8"}));
}
