/*
 * Compares addresses to show that a block given back serves a later request of the same length,
 * first through direct calls, then through std::allocate_shared and std::vector. The results hang
 * on the order of calls: a block must be freed before the request that is to reuse it.
 */
#include "engine/RecyclingAllocator.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Types of these tests' own, so that no other code shares their lists.
struct RecycledProbe {
    double value = 0;
    void* more = nullptr;
};
struct RecycledSharedProbe {
    explicit RecycledSharedProbe(int v) : value(v) {}
    int value;
    double more = 0;
};

TEST(RecyclingAllocator, ABlockGivenBackIsHandedOutAgainForTheSameLength) {
    engine::RecyclingAllocator<RecycledProbe> allocator;
    // A later pass can start with blocks an earlier one left: the two-element block freed at the
    // end of the pass for 1 may become first in the pass for 2.
    for (std::size_t length : {1u, 2u, 4u, 8u}) {
        SCOPED_TRACE(length);
        RecycledProbe* first = allocator.allocate(length);
        RecycledProbe* second = allocator.allocate(length);
        EXPECT_NE(first, second);
        allocator.deallocate(first, length);
        allocator.deallocate(second, length);
        // The last given back goes out first; another length does not take them.
        RecycledProbe* other = allocator.allocate(length == 1 ? 2 : 1);
        EXPECT_NE(other, first);
        EXPECT_NE(other, second);
        EXPECT_EQ(allocator.allocate(length), second);
        EXPECT_EQ(allocator.allocate(length), first);
        // Both returned blocks are in use again here, so a third request must get neither.
        RecycledProbe* fresh = allocator.allocate(length);
        EXPECT_NE(fresh, first);
        EXPECT_NE(fresh, second);
        for (RecycledProbe* block : {first, second, fresh}) {
            for (std::size_t i = 0; i < length; ++i) block[i] = {static_cast<double>(i), block};  // all of it writable
            allocator.deallocate(block, length);
        }
        allocator.deallocate(other, length == 1 ? 2 : 1);
    }
    // Lengths that are not kept still come and go.
    RecycledProbe* odd = allocator.allocate(3);
    odd[2] = {2, odd};
    allocator.deallocate(odd, 3);
}

TEST(RecyclingAllocator, SharedObjectsAndListsReuseTheBlocksOfThoseGone) {
    const engine::RecyclingAllocator<RecycledSharedProbe> allocator;
    auto first = std::allocate_shared<RecycledSharedProbe>(allocator, 1);
    const RecycledSharedProbe* at = first.get();
    // Drops the last owner, so the block holding object and counts is free before second asks for
    // one.
    first.reset();
    auto second = std::allocate_shared<RecycledSharedProbe>(allocator, 2);
    EXPECT_EQ(second.get(), at);
    EXPECT_EQ(second->value, 2);

    const RecycledSharedProbe* items = nullptr;
    {
        std::vector<RecycledSharedProbe, engine::RecyclingAllocator<RecycledSharedProbe>> list;
        // Where the vector grows by doubling, it takes 1, 2, then 4 elements, so its last block
        // has the length reserve(4) asks for.
        for (int i = 0; i < 3; ++i) list.emplace_back(i);
        // Kept only to compare addresses, as the vector frees the block when this scope ends.
        items = list.data();
    }
    std::vector<RecycledSharedProbe, engine::RecyclingAllocator<RecycledSharedProbe>> again;
    again.reserve(4);
    EXPECT_EQ(again.data(), items);
}

}  // namespace
