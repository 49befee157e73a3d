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

TEST(ObjectArena, WhatDoesNotFitAndWhatComesOutsideAScopeIsTheHeaps) {
    void* outside = ObjectArena::Allocate(24);
    std::vector<void*> pieces;
    {
        ObjectArena::Scope scope(ObjectArena::Footprint(48));
        ObjectArena::Scope inner(1000);  // leaves the outer block in use
        for (int i = 0; i < 3; ++i) pieces.push_back(ObjectArena::Allocate(48));
    }
    for (void* piece : pieces) std::memset(piece, 1, 48);
    std::memset(outside, 1, 24);
    for (void* piece : pieces) ObjectArena::Free(piece);
    ObjectArena::Free(outside);
    ObjectArena::Free(nullptr);
}

// What a frame reads of a clone lies in one stretch: its objects, their components and their
// anchors, with nothing else between them.
TEST(ObjectArena, ACloneIsLaidOutTogether) {
    engine::World world;
    auto& original = world.Templates().Create("Shot");
    original.AddComponent<Probe>();
    auto& view = original.CreateChild("view");
    view.AddComponent<Probe>();
    view.AddComponent<Probe>();
    view.CreateChild("picture").AddComponent<Probe>();

    world.CreateObject("between");  // a neighbour made outside
    engine::SceneObject& copy = world.Clone(original);
    struct Piece {
        const void* at;
        std::size_t size;
    };
    std::vector<Piece> pieces;
    std::vector<engine::SceneObject*> objects{&copy};
    for (std::size_t i = 0; i < objects.size(); ++i) {
        for (auto& child : objects[i]->Children()) objects.push_back(child.get());
        pieces.push_back({objects[i], sizeof(engine::SceneObject)});
        pieces.push_back({objects[i]->GetAnchor().get(), sizeof(engine::Anchor)});
        for (auto& c : objects[i]->Components()) {
            pieces.push_back({c.get(), sizeof(Probe)});
            pieces.push_back({c->GetAnchor().get(), sizeof(engine::Anchor)});
        }
    }
    ASSERT_EQ(pieces.size(), 2u * (3 + 4));
    auto first = std::min_element(pieces.begin(), pieces.end(), [](auto& a, auto& b) { return a.at < b.at; });
    auto last = std::max_element(pieces.begin(), pieces.end(), [](auto& a, auto& b) { return a.at < b.at; });
    std::size_t span = static_cast<const char*>(last->at) + last->size - static_cast<const char*>(first->at);
    std::size_t footprints = 3 * ObjectArena::Footprint(sizeof(engine::SceneObject)) +
                             4 * ObjectArena::Footprint(sizeof(Probe)) + 7 * ObjectArena::Footprint(64);
    EXPECT_LE(span, footprints);

    // A reference kept past the clone's end reads null, as any other does.
    engine::Ref<Probe> kept(copy.GetComponent<Probe>());
    world.DestroyImmediate(copy);
    EXPECT_FALSE(kept);
}

}  // namespace
