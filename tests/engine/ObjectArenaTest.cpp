#include "engine/ObjectArena.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "Probe.h"
#include "engine/World.h"

using engine::ObjectArena;
using enginetest::Probe;

namespace {

// Under AddressSanitizer a piece used after its block is gone, or a block never freed, fails the run.
TEST(ObjectArena, ABlockLastsUntilItsLastPieceGoesWhateverTheOrder) {
    std::vector<void*> pieces;
    {
        ObjectArena::Scope scope(3 * ObjectArena::Footprint(40));
        for (int i = 0; i < 3; ++i) pieces.push_back(ObjectArena::Allocate(40));
    }
    EXPECT_EQ(static_cast<char*>(pieces[1]) - static_cast<char*>(pieces[0]), ObjectArena::Footprint(40));
    EXPECT_EQ(static_cast<char*>(pieces[2]) - static_cast<char*>(pieces[1]), ObjectArena::Footprint(40));
    ObjectArena::Free(pieces[1]);
    ObjectArena::Free(pieces[0]);
    std::memset(pieces[2], 7, 40);  // the block is still there
    ObjectArena::Free(pieces[2]);
}

// What does not fit the block, what an inner scope makes and what comes outside any scope are
// pieces of their own: each keeps what is written into it while the others are written.
TEST(ObjectArena, WhatDoesNotFitAndWhatComesOutsideAScopeIsTheHeaps) {
    std::vector<void*> pieces{ObjectArena::Allocate(24)};
    std::vector<std::size_t> sizes{24};
    {
        ObjectArena::Scope scope(ObjectArena::Footprint(48));
        ObjectArena::Scope inner(1000);  // leaves the outer block in use
        for (int i = 0; i < 3; ++i) {
            pieces.push_back(ObjectArena::Allocate(48));
            sizes.push_back(48);
        }
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) std::memset(pieces[i], static_cast<int>(i + 1), sizes[i]);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const auto* bytes = static_cast<const unsigned char*>(pieces[i]);
        EXPECT_TRUE(std::all_of(bytes, bytes + sizes[i], [i](unsigned char b) { return b == i + 1; })) << "piece " << i;
    }
    for (void* piece : pieces) ObjectArena::Free(piece);
    ObjectArena::Free(nullptr);
}

// A clone made in its block is a whole copy of its template, apart from it, and a reference
// kept past the clone's end reads null, as any other does.
TEST(ObjectArena, ACloneInItsBlockIsAWholeCopyWhoseReferencesReadNullAfterIt) {
    engine::World world;
    auto& original = world.Templates().Create("Shot");
    original.AddComponent<Probe>();
    auto& view = original.CreateChild("view");
    view.AddComponent<Probe>();
    view.AddComponent<Probe>();
    view.CreateChild("picture").AddComponent<Probe>();

    world.CreateObject("between");  // a neighbour made outside
    engine::SceneObject& copy = world.Clone(original);
    std::vector<engine::SceneObject*> objects{&copy};
    std::size_t probes = 0;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        EXPECT_NE(objects[i], &original);
        for (auto& child : objects[i]->Children()) objects.push_back(child.get());
        probes += objects[i]->Components().size();
    }
    EXPECT_EQ(objects.size(), 3u);
    EXPECT_EQ(probes, 4u);

    engine::Ref<Probe> kept(copy.GetComponent<Probe>());
    engine::Ref<Probe> templateProbe(original.GetComponent<Probe>());
    world.DestroyImmediate(copy);
    EXPECT_FALSE(kept);
    EXPECT_TRUE(templateProbe);
}

}  // namespace
