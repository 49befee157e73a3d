#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <mutex>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace engine {

// An allocator that keeps the blocks given back to it, one list per type and block length, and
// hands them out again: objects made and dropped frame after frame (a bullet's tweens, their
// shared blocks, the short lists they keep) take from the heap only while more of them are
// alive at once than ever before. Blocks of one, two, four or eight objects are kept; other
// lengths come from the heap as usual. The lists live as long as the program.
template <class T>
class RecyclingAllocator {
public:
    using value_type = T;

    RecyclingAllocator() = default;
    template <class U>
    RecyclingAllocator(const RecyclingAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        const int kept = KeptIndex(count);
        if (kept >= 0) {
            Lists& lists = TheLists();
            std::lock_guard lock(lists.guard);
            if (Node* node = lists.heads[static_cast<std::size_t>(kept)]) {
                lists.heads[static_cast<std::size_t>(kept)] = node->next;
                Unpoison(node, count);
                return reinterpret_cast<T*>(node);
            }
        }
        return std::allocator<T>().allocate(count);
    }

    void deallocate(T* block, std::size_t count) noexcept {
        const int kept = KeptIndex(count);
        if (kept < 0) return std::allocator<T>().deallocate(block, count);
        Lists& lists = TheLists();
        std::lock_guard lock(lists.guard);
        Node* node = reinterpret_cast<Node*>(block);
        node->next = lists.heads[static_cast<std::size_t>(kept)];
        lists.heads[static_cast<std::size_t>(kept)] = node;
        Poison(node, count);
    }

    template <class U>
    bool operator==(const RecyclingAllocator<U>&) const noexcept {
        return true;
    }

private:
    struct Node {
        Node* next;
    };
    static_assert(sizeof(T) >= sizeof(Node) && alignof(T) >= alignof(Node), "a kept block holds the link to the next");

    struct Lists {
        std::mutex guard;
        std::array<Node*, 4> heads{};  // blocks of 1, 2, 4 and 8 objects
    };

    static int KeptIndex(std::size_t count) {
        switch (count) {
            case 1: return 0;
            case 2: return 1;
            case 4: return 2;
            case 8: return 3;
            default: return -1;
        }
    }
    // Under the address sanitizer a kept block reads as freed but for its link, so a late use still shows.
    static void Poison([[maybe_unused]] Node* node, [[maybe_unused]] std::size_t count) {
#if defined(__SANITIZE_ADDRESS__)
        ASAN_POISON_MEMORY_REGION(node + 1, count * sizeof(T) - sizeof(Node));
#endif
    }
    static void Unpoison([[maybe_unused]] Node* node, [[maybe_unused]] std::size_t count) {
#if defined(__SANITIZE_ADDRESS__)
        ASAN_UNPOISON_MEMORY_REGION(node, count * sizeof(T));
#endif
    }
    // Never destroyed: objects ending after the program's statics still give their blocks back.
    static Lists& TheLists() {
        static Lists* lists = new Lists;
        return *lists;
    }
};

}  // namespace engine
