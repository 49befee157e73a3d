#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/BoxCollider.h"
#include "engine/CircleCollider.h"
#include "engine/World.h"

namespace {

constexpr int LiveObjects = 1000;
constexpr float RingRadius = 50;  // neighbours on the ring overlap, the rest do not

// Turns its object a little every frame, so boxes change shape for the contacts.
class Spinner : public engine::Cloneable<Spinner> {
public:
    float degreesPerSecond = 90;

protected:
    void Update() override {
        auto& transform = GetTransform();
        transform.SetLocalRotation(transform.LocalRotation() + degreesPerSecond * engine::Time::DeltaTime());
    }
};

// Keeps a running wave value, standing in for a behaviour's own small sums.
class Bobber : public engine::Cloneable<Bobber> {
public:
    float phase = 0;
    float height = 0;

protected:
    void Update() override {
        phase += engine::Time::DeltaTime();
        height = std::sin(phase * 3);
    }
};

// Holds a reference into its own hierarchy, which each clone redirects.
class Rig : public engine::Cloneable<Rig> {
public:
    engine::Ref<engine::SceneObject> hand;
};

void BuildRing(engine::World& world) {
    for (int i = 0; i < LiveObjects; ++i) {
        auto& object = world.CreateObject("ring");
        float angle = 6.2831853f * static_cast<float>(i) / LiveObjects;
        object.GetTransform().SetPosition({RingRadius * std::cos(angle), RingRadius * std::sin(angle)});
        object.AddComponent<Spinner>();
        object.AddComponent<Bobber>();
        if (i % 2 == 0)
            object.AddComponent<engine::CircleCollider>().radius = 0.25f;
        else
            object.AddComponent<engine::BoxCollider>().size = {0.4f, 0.4f};
    }
}

// One frame at 60 frames a second; five frames in six run a fixed step with contacts.
void BM_FrameWith1000Objects(benchmark::State& state) {
    engine::World world;
    BuildRing(world);
    world.Step(1.0f / 60);  // past the first frame's start calls
    for (auto _ : state) world.Step(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * LiveObjects);
}
BENCHMARK(BM_FrameWith1000Objects)->Unit(benchmark::kMicrosecond);

void BM_ContactStepWith1000Colliders(benchmark::State& state) {
    engine::World world;
    BuildRing(world);
    world.Step(0.02f);
    for (auto _ : state) world.GetPhysics().Step();
    state.SetItemsProcessed(state.iterations() * LiveObjects);
}
BENCHMARK(BM_ContactStepWith1000Colliders)->Unit(benchmark::kMicrosecond);

engine::SceneObject& BuildBossTemplate(engine::World& world) {
    auto& root = world.Templates().Create("boss");
    auto& rig = root.AddComponent<Rig>();
    root.AddComponent<engine::CircleCollider>();
    for (int i = 0; i < 4; ++i) {
        auto& child = root.CreateChild("part");
        child.GetTransform().SetLocalPosition({static_cast<float>(i), 1});
        child.AddComponent<Spinner>();
        child.AddComponent<engine::BoxCollider>();
        if (i == 0) rig.hand = child;
    }
    return root;
}

// Clones a batch, then destroys it with the clock stopped, so memory stays flat.
void BM_CloneFiveObjectTemplate(benchmark::State& state) {
    constexpr int Batch = 100;
    engine::World world;
    engine::SceneObject& boss = BuildBossTemplate(world);
    std::vector<engine::SceneObject*> clones;
    clones.reserve(Batch);
    for (auto _ : state) {
        for (int i = 0; i < Batch; ++i) clones.push_back(&world.Clone(boss, {static_cast<float>(i), 0, 0}, 0));
        state.PauseTiming();
        for (engine::SceneObject* clone : clones) world.DestroyImmediate(*clone);
        clones.clear();
        world.Step(0);  // lets the world drop the destroyed components from its frame order
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * Batch);
}
BENCHMARK(BM_CloneFiveObjectTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
