/*
 * Compares the world's tag lookups with a plain walk of the scene trees, which serves as the
 * reference for both content and order. A long random run creates, retags, moves, destroys, hides,
 * keeps and clones objects, and compares after each round. Two smaller tests cover templates,
 * which must not be found, and the order of a scene's roots after removals.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/World.h"

namespace {

// Names built by appending: GCC 12 sees a false overlap in "o" + std::to_string(n) here.
std::string Numbered(const char* prefix, int n) {
    std::string name = prefix;
    name += std::to_string(n);
    return name;
}

// What a walk of the loaded, then the kept scene finds: the order callers rely on.
void Walk(engine::SceneObject& object, const std::string& tag, std::vector<engine::SceneObject*>& out) {
    // An inactive object ends the walk here, so its whole subtree is left out. Parents come before
    // their children, and children in sibling order.
    if (!object.ActiveInHierarchy()) return;
    if (object.tag == tag) out.push_back(&object);
    for (auto& child : object.Children()) Walk(*child, tag, out);
}

std::vector<engine::SceneObject*> Walked(engine::World& world, const std::string& tag) {
    std::vector<engine::SceneObject*> found;
    // The active scene comes first, so a kept object is listed after the loaded ones.
    for (engine::Scene* scene : {&world.Scenes().Active(), &world.Scenes().Kept()})
        for (auto& root : scene->Roots()) Walk(*root, tag, found);
    return found;
}

std::vector<std::string> Names(const std::vector<engine::SceneObject*>& objects) {
    std::vector<std::string> names;
    for (const engine::SceneObject* o : objects) names.push_back(o->name);
    return names;
}

TEST(TagIndex, FindsInTheOrderOfAWalkOfTheScenesWhateverHappensToTheTree) {
    engine::World world;
    world.Scenes().Register("Arena", [](engine::World&) {});
    const std::vector<std::string> tags{"Shot", "Wall", "Player"};
    // The fixed seed makes each run repeat the same sequence, so a failing round can be reached
    // again.
    std::mt19937 random(5);
    // Gives an index from 0 to n - 1, so n must not be zero.
    auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    std::vector<engine::Ref<engine::SceneObject>> objects;
    auto alive = [&] {
        // Drops the references whose object has gone, so that a later pick gives a live object.
        std::erase_if(objects, [](const engine::Ref<engine::SceneObject>& o) { return !o; });
        return objects.size();
    };
    int made = 0;
    for (int round = 0; round < 600; ++round) {
        const std::size_t count = alive();
        engine::SceneObject* some = count ? objects[pick(count)].Get() : nullptr;
        // Below eight objects the round always creates one. The other cases can therefore use some
        // without a null check.
        switch (count < 8 ? 0 : pick(9)) {
            case 0:
            case 1: {
                // A new object becomes a child of the picked one about half the time, otherwise a
                // root. With nothing alive, some is null and the short circuit skips the pick.
                auto& o = (some && pick(2)) ? some->CreateChild(Numbered("o", made++))
                                            : world.CreateObject(Numbered("o", made++));
                o.tag = tags[pick(tags.size())];
                objects.emplace_back(o);
                break;
            }
            case 2: some->tag = pick(4) ? tags[pick(tags.size())] : ""; break;
            // Two times in three the new parent is a random object, which can be the object itself
            // or one of its descendants. Otherwise the object becomes a root.
            case 3: some->SetParent(pick(3) ? objects[pick(count)].Get() : nullptr); break;
            case 4: world.DestroyImmediate(*some); break;
            case 5: world.Destroy(*some); break;
            case 6: some->SetActive(!some->ActiveSelf()); break;
            case 7: world.KeepAcrossLoads(*some); break;
            case 8:
                // Arena builds nothing, so this load empties the active scene at the end of a
                // later step.
                if (pick(20) == 0) world.Scenes().Load("Arena");
                world.Clone(*some).tag = tags[pick(tags.size())];
                break;
        }
        // Most rounds take no step, so lookups are also compared between frames, while loads are
        // still pending.
        if (pick(5) == 0) world.Step(0.02f);
        for (const std::string& tag : tags) {
            ASSERT_EQ(Names(world.FindAllWithTag(tag)), Names(Walked(world, tag))) << "round " << round << ", " << tag;
            auto walked = Walked(world, tag);
            ASSERT_EQ(world.FindWithTag(tag), walked.empty() ? nullptr : walked.front()) << "round " << round;
        }
    }
}

TEST(TagIndex, TemplatesAndObjectsOutsideTheScenesAreNotFound) {
    engine::World world;
    world.Templates().Create("shot").tag = "Shot";
    auto& shot = world.Clone(world.Templates().Get("shot"));
    EXPECT_EQ(world.FindAllWithTag("Shot"), std::vector<engine::SceneObject*>{&shot});
    // Retagging must take the object out of the old tag's results as well as add it to the new
    // one's.
    shot.tag = "Spent";
    EXPECT_TRUE(world.FindAllWithTag("Shot").empty());
    EXPECT_EQ(world.FindWithTag("Spent"), &shot);
}

TEST(Scene, RootsLeaveFromAnywhereAndTheRestKeepTheirOrder) {
    engine::World world;
    std::vector<engine::SceneObject*> roots;
    for (int i = 0; i < 6; ++i) roots.push_back(&world.CreateObject(Numbered("r", i)));
    world.DestroyImmediate(*roots[1]);
    world.DestroyImmediate(*roots[5]);
    world.DestroyImmediate(*roots[3]);
    world.CreateObject("r6");
    // Going under another object and back puts a root at the end. After the removals and r6 the
    // roots are r0, r2, r4, r6, and this turns them into r0, r2, r6, r4.
    roots[4]->SetParent(roots[0]);
    roots[4]->SetParent(nullptr);
    std::vector<std::string> names;
    for (auto& root : world.Scenes().Active().Roots()) names.push_back(root->name);
    EXPECT_EQ(names, (std::vector<std::string>{"r0", "r2", "r6", "r4"}));
}

}  // namespace
